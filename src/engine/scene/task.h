// Work that goes on over frames: the common ground of routines, delayed calls and tweens.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// A task ends with its owner. Its handles read as empty from the moment it is over.
class Task : public Tracked {
 public:
  explicit Task(const Tracked& owner) : owner(owner) {}
  virtual ~Task() = default;

  void Stop();

 protected:
  // Once a frame. Returns false when the work is done.
  virtual bool Advance() = 0;

 private:
  friend class Scheduler;
  Handle<const Tracked> owner;
};

// Stops the task if it still runs.
inline void Stop(Handle<Task> task) {
  if (task) task->Stop();
}

// Advances the run's tasks in the order they were started.
class Scheduler {
 public:
  template <class T>
  T& Add(std::unique_ptr<T> task) {
    T& added = *task;
    tasks.push_back(std::move(task));
    return added;
  }
  static void AdvanceOne(Task& task);
  void Step();
  void Clear() { tasks.clear(); }

 private:
  std::vector<std::unique_ptr<Task>> tasks;
};

}  // namespace engine
