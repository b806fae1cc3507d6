/*
 * Opens the default sound device and lets SDL pull samples from the mixer on its own audio thread,
 * so the mixer must outlive the device. When a step fails, `device` stays 0 and the destructor
 * undoes just the steps that worked.
 */
#include "engine/platform/audio_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The system's sound libraries print a page of complaints while they search in vain for a device.
class MutedErrorStream {
 public:
  MutedErrorStream() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrorStream() {
    dup2(original, STDERR_FILENO);
    close(original);
  }

 private:
  // Initialized before the constructor's body runs, so it keeps the real stream before dup2
  // replaces it.
  int original = dup(STDERR_FILENO);
};

}  // namespace

AudioDevice::AudioDevice(Mixer& mixer) {
  SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_F32SYS, .channels = 2, .samples = 1024, .userdata = &mixer};
  wanted.callback = [](void* source, Uint8* bytes, int size) {
    // The size is in bytes: 1024 stereo frames arrive as 8192 bytes and make 2048 floats.
    static_cast<Mixer*>(source)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
  };
  {
    const MutedErrorStream muted;
    initialized = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (initialized) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device) {
    SDL_PauseAudioDevice(device, 0);
  } else {
    LogInfo("no audio device, playing without sound ({})", SDL_GetError());
  }
}

AudioDevice::~AudioDevice() {
  if (device) SDL_CloseAudioDevice(device);
  if (initialized) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
