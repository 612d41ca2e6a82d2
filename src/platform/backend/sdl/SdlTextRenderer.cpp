/*
 * Turns a string into a white texture and keeps it under everything that shaped it. Get looks in
 * the cache and on a miss calls Render, which lays out the lines with the font's own measurements,
 * draws them onto a transparent canvas and uploads that. The cache owns the textures: a returned
 * Text is borrowed, and is gone once EndFrame drops its entry or Shutdown runs.
 */
#include "platform/backend/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/TextLayout.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr long kKeepFrames = 180;  // about three seconds at 60 fps
constexpr int kMaxPixelSize = 512;

// One font object serves every size: SDL_ttf resizes it in place.
class FontMetrics final : public TextMetrics {
 public:
  explicit FontMetrics(TTF_Font* font) : font_(font) {}
  int Width(std::string_view text, int pixelSize) override {
    Use(pixelSize);
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise. Text that cannot be
    // measured counts as 0 wide.
    const std::string s(text);
    return TTF_SizeUTF8(font_, s.c_str(), &w, &h) == 0 ? w : 0;
  }
  int LineHeight(int pixelSize) override {
    Use(pixelSize);
    return TTF_FontLineSkip(font_);
  }
  void Use(int pixelSize) {
    if (pixelSize != size_) TTF_SetFontSize(font_, pixelSize);
    size_ = pixelSize;
  }

 private:
  TTF_Font* font_;
  // Matches no real size, so the first Use sets the font, which may still be at the size an
  // earlier FontMetrics left it.
  int size_ = -1;
};

TTF_Font* OpenFirst(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& file : candidates) {
    // With an error code a path that cannot be checked is skipped silently instead of throwing;
    // only a file that exists but will not open is logged.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    if (TTF_Font* font = TTF_OpenFont(file.c_str(), 24)) return font;
    Debug::LogWarning("Video: cannot open the font " + file.string() + ": " + TTF_GetError());
  }
  return nullptr;
}

}  // namespace

SdlTextRenderer::~SdlTextRenderer() { Shutdown(); }

std::vector<std::filesystem::path> SdlTextRenderer::FontCandidates(bool bold) {
  const std::string face = bold ? "Comfortaa-Bold.ttf" : "Comfortaa-Regular.ttf";
  // Debian's fonts-comfortaa first, then where other systems keep it.
  return {"/usr/share/fonts/truetype/comfortaa/" + face, "/usr/share/fonts/TTF/" + face,
          "/usr/share/fonts/comfortaa/" + face, "/usr/local/share/fonts/" + face};
}

bool SdlTextRenderer::Init(SDL_Renderer* renderer) {
  Shutdown();
  renderer_ = renderer;
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) {
      Debug::LogError(std::string("Video: cannot start SDL_ttf, texts will not show: ") + TTF_GetError());
      return false;
    }
    // Shutdown quits SDL_ttf only if it was started here, so another user's start is left alone.
    startedTtf_ = true;
  }
  regular_ = OpenFirst(FontCandidates(false));
  bold_ = OpenFirst(FontCandidates(true));
  // Either face stands in for the other, so from here both are set or both are null; Get therefore
  // tests only regular_.
  if (regular_ == nullptr) regular_ = bold_;
  if (bold_ == nullptr) bold_ = regular_;
  if (regular_ == nullptr) {
    Debug::LogError("Video: no font found (looked for " + FontCandidates(false).front().string() +
                    " and the like); texts will not show. Install the fonts-comfortaa package.");
    return false;
  }
  for (TTF_Font* font : {regular_, bold_}) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return true;
}

// Has to run while the renderer still lives, because destroying the renderer frees its textures
// too. Fonts are closed before SDL_ttf quits, and a face shared by both pointers is closed once. A
// second call finds nothing left to free.
void SdlTextRenderer::Shutdown() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.text.texture);
  cache_.clear();
  if (bold_ != nullptr && bold_ != regular_) TTF_CloseFont(bold_);
  if (regular_ != nullptr) TTF_CloseFont(regular_);
  bold_ = regular_ = nullptr;
  if (startedTtf_) TTF_Quit();
  startedTtf_ = false;
  renderer_ = nullptr;
}

std::optional<SdlTextRenderer::Text> SdlTextRenderer::Get(const std::string& text, float pixelSize, int boxWidth,
                                                          int boxHeight, bool bestFit, bool bold, Align align) {
  // lround has no defined result for NaN or infinity, so such sizes stop here.
  if (text.empty() || regular_ == nullptr || !std::isfinite(pixelSize)) return std::nullopt;
  const int px = std::clamp(static_cast<int>(std::lround(pixelSize)), kMinTextPixelSize, kMaxPixelSize);
  // The box height only changes the result when the text shrinks to fit it.
  const Key key{text, px, boxWidth, bestFit ? boxHeight : 0, bestFit, bold, align};
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.text;
  }
  std::optional<Text> made = Render(text, px, boxWidth, boxHeight, bestFit, bold, align);
  // A failed render is not kept, so the next Get tries again.
  if (made) cache_[key] = {*made, frame_};
  return made;
}

void SdlTextRenderer::EndFrame() {
  ++frame_;
  // One sweep in 60 frames, so an entry goes 181 to 240 frames after its last use: one used at
  // frame 0 survives the sweep at 180 and goes at 240. The video backend's Present calls this only
  // for frames it draws, so an unchanged screen ages nothing.
  if (frame_ % 60 != 0) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      SDL_DestroyTexture(it->second.text.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<SdlTextRenderer::Text> SdlTextRenderer::Render(const std::string& text, int pixelSize, int boxWidth,
                                                             int boxHeight, bool bestFit, bool bold, Align align) {
  TTF_Font* font = bold ? bold_ : regular_;
  FontMetrics metrics(font);
  const TextBlock block = LayoutText(text, pixelSize, boxWidth, boxHeight, bestFit, metrics);
  // Measuring may have left the font at another size than the one the layout settled on.
  metrics.Use(block.pixelSize);
  const int glyphHeight = TTF_FontHeight(font);
  const int lines = static_cast<int>(block.lines.size());
  const int width = std::max(1, block.width());
  const int height = std::max(1, std::max(block.height(), (lines - 1) * block.lineHeight + glyphHeight));
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (canvas == nullptr) return std::nullopt;
  // Transparent white, so blended edges never pick up a dark fringe.
  SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
  for (int i = 0; i < lines; ++i) {
    // A skipped line still keeps its row, since the y position comes from i.
    if (block.lines[i].empty()) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, block.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (line == nullptr) continue;
    // In a block 100 wide a line of 60 leaves 40: centred it starts at 20, right-aligned at 40.
    const int slack = width - block.widths[i];
    SDL_Rect at{align == Align::Left     ? 0
                : align == Align::Center ? slack / 2
                                         : slack,
                i * block.lineHeight, line->w, line->h};
    // Blended, so that where rows overlap a line's transparent pixels do not wipe out the one
    // above.
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(line, nullptr, canvas, &at);
    SDL_FreeSurface(line);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, canvas);
  SDL_FreeSurface(canvas);
  if (texture == nullptr) return std::nullopt;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return Text{texture, width, height};
}

}  // namespace engine
