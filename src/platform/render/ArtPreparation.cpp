// ArtPreparation: one installed handler, called with every request.
#include "platform/render/ArtPreparation.h"

namespace engine {
namespace {
ArtRequestHandler& Slot() {
  static ArtRequestHandler handler;
  return handler;
}
}  // namespace

void ArtPreparation::SetHandler(ArtRequestHandler handler) { Slot() = std::move(handler); }

void ArtPreparation::Request(const std::vector<ArtRequest>& requests) {
  if (Slot()) Slot()(requests);
}

}  // namespace engine
