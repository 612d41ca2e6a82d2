// Log lines carry stored and downloaded values: whatever a value holds, the
// line the log keeps is one line of printable text within its length.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/core/LogText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::StartInput();
  const std::string_view text = fuzz::Bytes(data, size);
  const std::string safe = engine::SafeLogText(text);
  for (size_t i = 0; i < safe.size(); ++i) {
    const auto c = static_cast<unsigned char>(safe[i]);
    fuzz::Require(c >= 0x20 && c != 0x7F, "no C0 control or DEL is left in a line");
    if (c == 0xC2 && i + 1 < safe.size()) {
      const auto next = static_cast<unsigned char>(safe[i + 1]);
      fuzz::Require(next < 0x80 || next > 0x9F, "no C1 control is left in a line");
    }
  }
  // Within the length, or cut to it and saying so.
  const std::string note = " [cut: " + std::to_string(size) + " bytes in all]";
  const bool cut = safe.size() >= note.size() && safe.compare(safe.size() - note.size(), note.size(), note) == 0;
  fuzz::Require((cut ? safe.size() - note.size() : safe.size()) <= engine::kMaxLogLineBytes,
                "a line is cut to its length");
  bool plain = size <= engine::kMaxLogLineBytes;
  for (size_t i = 0; plain && i < size; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    plain = c >= 0x20 && c != 0x7F && c != 0xC2;
  }
  if (plain) fuzz::Require(safe == text, "printable text within the length is kept as it is");
  return 0;
}
