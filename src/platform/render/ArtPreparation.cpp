// ArtPreparation: one installed preparer, called with every request.
#include "platform/render/ArtPreparation.h"

namespace engine {
namespace {
ArtPreparer& Slot() {
  static ArtPreparer preparer;
  return preparer;
}
}  // namespace

void ArtPreparation::Install(ArtPreparer preparer) { Slot() = std::move(preparer); }

void ArtPreparation::Request(const std::vector<ArtRequest>& requests) {
  if (Slot().prepare) Slot().prepare(requests);
}

void ArtPreparation::ReleaseLarge(const std::vector<std::string>& art) {
  if (Slot().releaseLarge) Slot().releaseLarge(art);
}

}  // namespace engine
