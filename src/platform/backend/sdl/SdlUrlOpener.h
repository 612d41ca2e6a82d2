// SdlUrlOpener: opens addresses with SDL's own opener, which hands the one
// address to the desktop's handler as a single argument (no shell).
#pragma once
#include "platform/net/UrlOpener.h"

namespace engine {

class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace engine
