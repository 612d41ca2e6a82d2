/*
 * Registers a builder for each cleaning tool under its resource path, so that a tool is assembled
 * in code whenever its template is asked for. Register walks the table and hands each row's type
 * and art name to Build, which returns a finished tool without a parent.
 */
#include "scenes/ToolTemplates.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "room/CleaningTool.h"
#include "scenes/RoomAnimations.h"
#include "scenes/UiFactory.h"

using engine::GameObject;

namespace {

struct ToolRow {
  const char* path;
  ToolType type;
  const char* art;
};
constexpr ToolRow kTools[] = {
    {"Prefabs/Tools/Duster", ToolType::duster, "Duster"},
    {"Prefabs/Tools/Brush", ToolType::brush, "Brush"},
    {"Prefabs/Tools/Sponge", ToolType::sponge, "Sponge"},
};

}  // namespace

void ToolTemplates::Register() {
  for (const ToolRow& row : kTools) {
    const ToolType type = row.type;
    const std::string art = row.art;
    // The lambda captures its own copies of the type and art name, because it runs long after the
    // loop has ended.
    engine::Resources::RegisterTemplate(row.path, [type, art](const std::string&) { return Build(type, art); });
  }
}

engine::GameObject* ToolTemplates::Build(ToolType type, const std::string& art) {
  GameObject* tool = GameObject::Create(art);
  auto* rect = tool->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({kToolSize, kToolSize});
  UiFactory::AddImage(tool, "", engine::Color::Clear());  // takes the drag over the whole slot
  tool->AddComponent<CleaningTool>()->toolType = type;

  GameObject* picture = UiFactory::Stretched(tool->transform(), "Art")->gameObject();
  // The picture ignores touches so that they reach the clear image on the root, beside
  // CleaningTool.
  UiFactory::AddImage(picture, art)->raycastTarget = false;
  picture->AddComponent<engine::Animator>()->SetController(RoomAnimations::ToolClean());
  return tool;
}
