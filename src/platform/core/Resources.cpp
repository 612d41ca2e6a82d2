/*
 * Holds no templates itself: registering and instantiating go to whichever World is current at the
 * time of the call, with builders moved along.
 */
#include "platform/core/Resources.h"

namespace engine {

void Resources::RegisterTemplate(const std::string& path, World::TemplateBuilder build) {
  World::Current().RegisterTemplate(path, std::move(build));
}
void Resources::RegisterTemplatePrefix(const std::string& prefix, World::TemplateBuilder build) {
  World::Current().RegisterTemplatePrefix(prefix, std::move(build));
}
GameObject* Resources::Instantiate(const std::string& path) { return World::Current().Instantiate(path); }

}  // namespace engine
