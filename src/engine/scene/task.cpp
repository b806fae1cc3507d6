/*
 * Advances the scheduled tasks frame by frame and drops those that are done or have lost their
 * owner.
 */
#include "engine/scene/task.h"

namespace engine {

void Task::Stop() {
  owner = nullptr;
  ExpireHandles();
}

void Scheduler::AdvanceOne(Task& task) {
  if (!task.owner || !task.Advance()) task.Stop();
}

void Scheduler::Step() {
  // The count is taken first, so tasks added meanwhile wait a frame; indexing survives the vector
  // growing.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) AdvanceOne(*tasks[i]);
  std::erase_if(tasks, [](const auto& task) { return !task->owner; });
}

}  // namespace engine
