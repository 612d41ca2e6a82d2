// RefusalCue: see the header.
#include "frontend/ui/RefusalCue.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::GameObject;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSwings = 3;             // head shakes in one cue
constexpr float kOutlineGrowth = 1.22f;  // the outline's box around a sprite
constexpr float kOutlineMargin = 14;     // canvas units around a UI thing
constexpr engine::Color kOutlineColour{1, 0.32f, 0.32f, 1};

}  // namespace

void RefusalCue::Play(GameObject& thing) {
  RefusalCue* cue = thing.GetComponent<RefusalCue>();
  if (!cue) cue = thing.AddComponent<RefusalCue>();
  cue->Begin();
}

void RefusalCue::Begin() {
  elapsed_ = 0;
  if (playing_) return;  // the running cue starts over from here
  playing_ = true;
  StartCoroutine(Run());
}

engine::Routine RefusalCue::Run() {
  Show(0);
  while (elapsed_ < kSeconds) {
    co_await engine::NextFrame{};
    elapsed_ += engine::Time::deltaTime();
    Show(std::fmin(elapsed_ / kSeconds, 1.0f));
  }
  Finish();
}

void RefusalCue::Show(float progress) {
  engine::Transform* t = transform();
  // Someone else turned the thing meanwhile (it snapped into place): its
  // angle is theirs now, and the wiggle stops short.
  const float wiggle = kWiggleDegrees * std::sin(2 * kPi * kSwings * progress) * (1 - progress);
  t->SetLocalAngle(t->localAngle() - appliedAngle_ + wiggle);
  appliedAngle_ = wiggle;

  GameObject* outline = Outline();
  if (!outline) return;
  outline->SetActive(true);
  engine::Color colour = kOutlineColour;
  colour.a = std::sin(kPi * progress);
  if (auto* image = outline->GetComponent<engine::Image>()) image->color = colour;
  if (auto* drawn = outline->GetComponent<engine::SpriteRenderer>()) {
    drawn->color = colour;
    if (const auto* own = gameObject()->GetComponent<engine::SpriteRenderer>()) {
      drawn->sortingLayerID = own->sortingLayerID;  // a dragged thing draws on another layer
      drawn->sortingOrder = own->sortingOrder + 1;
    }
  }
}

void RefusalCue::Finish() {
  transform()->SetLocalAngle(transform()->localAngle() - appliedAngle_);
  appliedAngle_ = 0;
  if (outline_) outline_->SetActive(false);
  playing_ = false;
  elapsed_ = 0;
}

void RefusalCue::OnDisable() {
  if (playing_) Finish();
}

GameObject* RefusalCue::Outline() {
  if (outline_) return outline_;
  if (const auto* own = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    if (!own->sprite.valid()) return nullptr;
    outline_ = GameObject::Create(kOutlineName, transform());
    const engine::Sprite& art = own->sprite;
    outline_->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::FromArt("RefusalOutline", art.size.x * kOutlineGrowth, art.size.y * kOutlineGrowth);
    // Centred on the picture, wherever the sprite's pivot pins it.
    outline_->transform()->SetLocalPosition(
        {(0.5f - art.pivot.x) * art.size.x, (0.5f - art.pivot.y) * art.size.y, 0});
  } else if (gameObject()->GetComponent<engine::RectTransform>()) {
    outline_ = GameObject::Create(kOutlineName, transform());
    auto* rect = outline_->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({-kOutlineMargin, -kOutlineMargin});
    rect->SetOffsetMax({kOutlineMargin, kOutlineMargin});
    auto* image = outline_->AddComponent<engine::Image>();
    image->sprite = engine::Sprite::FromArt("RefusalOutline", 1);
    image->raycastTarget = false;
  }
  return outline_;
}
