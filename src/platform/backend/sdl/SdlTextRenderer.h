// SdlTextRenderer: texts as textures, with SDL2_ttf in the game's rounded
// face (Comfortaa from the fonts-comfortaa package; bold and regular). A
// text is laid out (TextLayout) and rendered at the pixel size it is shown,
// so it is sharp at every window size; textures are kept while they are
// drawn and dropped a few seconds after they stop being drawn (a ticking
// timer makes a new one each second). Glyphs are white; the caller tints.
// Without any font file texts are not drawn and one error says what to install.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextRenderer {
 public:
  enum class Align { Left, Center, Right };  // of the lines within the block
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // pixels
  };

  SdlTextRenderer() = default;
  ~SdlTextRenderer();
  SdlTextRenderer(const SdlTextRenderer&) = delete;
  SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

  bool Init(SDL_Renderer* renderer);  // false (and one error line) when no font file was found
  void Shutdown();

  // The text laid out in a box of boxWidth x boxHeight pixels; nullopt for
  // an empty text or when there is no font.
  [[nodiscard]] std::optional<Text> Get(const std::string& text, float pixelSize, int boxWidth, int boxHeight,
                                        bool bestFit, bool bold, Align align);
  void EndFrame();  // forgets textures that were not drawn lately

  [[nodiscard]] static std::vector<std::filesystem::path> FontCandidates(bool bold);  // in order of preference

 private:
  using Key = std::tuple<std::string, int, int, int, bool, bool, Align>;
  struct Entry {
    Text text;
    long lastUsed = 0;
  };
  [[nodiscard]] std::optional<Text> Render(const std::string& text, int pixelSize, int boxWidth, int boxHeight,
                                           bool bestFit, bool bold, Align align);

  SDL_Renderer* renderer_ = nullptr;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;  // may be regular_ when there is no bold face
  bool startedTtf_ = false;
  std::map<Key, Entry> cache_;
  long frame_ = 0;
};

}  // namespace engine
