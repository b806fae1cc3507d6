// The advertising back end that ships: a short advertisement of the game's own, which can be watched to its end or
// closed. It keeps the time and holds the game still; the picture is drawn by whoever listens to `onPlay`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/platform/ad_service.h"

namespace engine {

class HouseAds : public AdService {
 public:
  static constexpr int kSeconds = 5;

  HouseAds();

  void Start(const std::string& key) override;
  void Load(AdKind kind, const std::string& unit) override;
  bool IsReady(const std::string& unit) const override { return !playing && loaded.contains(unit); }
  void Show(const std::string& unit) override;
  bool IsShowing() const override { return playing.has_value(); }

  // Real seconds since the video began.
  float Elapsed() const;
  // Ends the video early, without its reward.
  void Close();

  Signal<AdKind> onPlay;
  bool failLoads = false;
  bool failShows = false;

 private:
  struct Video {
    std::string unit;
    AdKind kind;
    float timeScaleBefore;
    int frames = 0;
  };

  void Step();

  std::map<std::string, AdKind> loaded;
  std::optional<Video> playing;
  // Like a remote service, this one answers a request in a later frame.
  std::vector<std::function<void()>> answers;
};

}  // namespace engine
