// UrlOpener: how the game opens a web page or a store link. The game calls
// OpenURL; the application installs the backend's opener (SDL's own in a
// window, never a shell) and headless runs and tests keep the recording
// opener, which only remembers what it was asked to open.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual bool Open(const std::string& url) = 0;  // false when nothing could open it
};

// Remembers every address instead of opening it.
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
  [[nodiscard]] const std::vector<std::string>& opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

void SetUrlOpener(std::unique_ptr<UrlOpener> opener);  // nullptr puts a fresh recording opener back
[[nodiscard]] UrlOpener& CurrentUrlOpener();
bool OpenURL(const std::string& url);  // logs what it opened, or why it could not

}  // namespace engine
