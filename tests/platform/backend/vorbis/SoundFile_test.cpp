// Sound files in and out: WAV written and read in every form the reader
// takes, damaged files refused with a reason, resampling to 48 kHz, Ogg
// Vorbis decoding, and a file in the replacement folder playing instead of
// its recipe (or, when it cannot, one warning and the recipe).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/Loudness.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/WavFile.h"
#include "platform/backend/vorbis/OggVorbis.h"
#include "platform/core/Log.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

std::vector<float> Sine(double hz, double seconds, int rate, float level) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = level * static_cast<float>(std::sin(2 * std::numbers::pi * hz * i / rate));
  return s;
}

// A tone changes sign twice a cycle, so this gives about 2 * hz * seconds: 1000 for 1000 Hz over
// half a second. Zero counts as positive.
int Crossings(const std::vector<float>& s) {
  int n = 0;
  for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

// Needs at least one sample, since the sum is divided by the count.
double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

// Writes the low byte first, as WAV stores its numbers: 48000 (0xBB80) in 4 bytes is 80 BB 00 00.
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A WAV file's bytes with the fields a reader looks at.
std::string Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data,
                int blockAlign = -1) {
  std::string fmt;
  Put(fmt, format, 2);
  Put(fmt, channels, 2);
  Put(fmt, rate, 4);
  Put(fmt, rate * channels * bits / 8, 4);
  // A negative blockAlign means the size that follows from channels and bits, 4 for 16-bit stereo;
  // a test passes its own to contradict them.
  Put(fmt, blockAlign >= 0 ? static_cast<uint32_t>(blockAlign) : channels * bits / 8u, 2);
  Put(fmt, bits, 2);
  std::string out = "RIFF";
  // The RIFF size counts all that follows it: WAVE, the format chunk with its 8-byte header, and
  // the data chunk with its own. 200 bytes of data give 4 + 8 + 16 + 8 + 200 = 236.
  Put(out, static_cast<uint32_t>(4 + 8 + fmt.size() + 8 + data.size()), 4);
  out += "WAVEfmt ";
  Put(out, static_cast<uint32_t>(fmt.size()), 4);
  out += fmt + "data";
  Put(out, static_cast<uint32_t>(data.size()), 4);
  return out + data;
}

class SoundFileTest : public ::testing::Test {
 protected:
  sr_test::LogCapture logCapture;
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "sr-sound-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and holds the
    // folder's real name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    Debug::ClearLines();
  }
  void TearDown() override {
    // The replacement folder is state shared by the whole test program, so it is unset before the
    // files go; otherwise later tests would still point at a deleted folder.
    SoundSynth::SetReplacementFolder({}, nullptr);
    // With an error code remove_all reports a failure here instead of throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary, closed at the end of the statement, so the bytes are on file
    // before a test reads them.
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder;
};

TEST_F(SoundFileTest, AWrittenWavReadsBackAsItWasWritten) {
  const std::vector<float> sine = Sine(440, 0.1, 48000, 0.5f);
  // WriteWav returns its problem as text; empty means it worked.
  ASSERT_EQ(WriteWav(folder / "a.wav", sine, 48000), "");
  std::ifstream in(folder / "a.wav", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string problem;
  const auto read = ReadWav(bytes, problem);
  ASSERT_TRUE(read) << problem;
  EXPECT_EQ(read->sampleRate, 48000);
  ASSERT_EQ(read->mono.size(), sine.size());
  // One 16-bit step is the most a sample may move on its way through the file.
  for (size_t i = 0; i < sine.size(); ++i) ASSERT_NEAR(read->mono[i], sine[i], 1.0 / 32767);
  EXPECT_NE(WriteWav(folder / "no-such-folder" / "b.wav", sine, 48000), "");
}

TEST_F(SoundFileTest, EveryFormReadIsMixedToMono) {
  std::string problem;
  // 8-bit stereo: the two channels averaged; 128 is the 8-bit zero.
  auto eight = ReadWav(Wav(1, 2, 22050, 8, std::string("\xC0\x80\x40\x40", 4)), problem);
  ASSERT_TRUE(eight) << problem;
  EXPECT_EQ(eight->sampleRate, 22050);
  // 0xC0 is 192, so (192 - 128) / 128 = 0.5 on the left and 0x80 is 0 on the right: the mean is
  // 0.25.
  EXPECT_FLOAT_EQ(eight->mono[0], 0.25f);
  EXPECT_FLOAT_EQ(eight->mono[1], -0.5f);
  // 24-bit: half scale, negative.
  auto deep = ReadWav(Wav(1, 1, 48000, 24, std::string("\x00\x00\xC0", 3)), problem);
  ASSERT_TRUE(deep) << problem;
  // The bytes 00 00 C0, low byte first, are 0xC00000, or -4194304 of 8388608. The string is built
  // with a length because it starts with zero bytes.
  EXPECT_FLOAT_EQ(deep->mono[0], -0.5f);
  // 32-bit float, a value past full scale clamped.
  const float values[] = {0.75f, 3.0f};
  auto floats = ReadWav(Wav(3, 1, 48000, 32, std::string(reinterpret_cast<const char*>(values), sizeof values)), problem);
  ASSERT_TRUE(floats) << problem;
  EXPECT_FLOAT_EQ(floats->mono[0], 0.75f);
  EXPECT_FLOAT_EQ(floats->mono[1], 1.0f);
}

TEST_F(SoundFileTest, DamagedOrUnusualFilesAreRefusedWithAReason) {
  const std::string good = Wav(1, 1, 48000, 16, std::string(200, '\x01'));
  std::string pastEnd = good;
  pastEnd[40] = '\x7F';  // the data chunk claims far more than there is
  std::string shortFmt = good;
  // Byte 16 is the low byte of the format chunk's size, after RIFF, the file size, WAVE and the
  // chunk's name. Only the claimed size changes; the 16 bytes stay.
  shortFmt[16] = 8;  // a format chunk of 8 bytes
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not RIFF", "RIFX" + good.substr(4)},
      {"cut in its header", good.substr(0, 30)},
      {"chunk past the end", pastEnd},
      {"short format chunk", shortFmt},
      {"compressed", Wav(2, 1, 48000, 16, std::string(200, '\x01'))},
      {"no channels", Wav(1, 0, 48000, 16, std::string(200, '\x01'))},
      {"odd block size", Wav(1, 2, 48000, 16, std::string(200, '\x01'), 3)},
      {"absurd rate", Wav(1, 1, 1000000, 16, std::string(200, '\x01'))},
      {"no samples", Wav(1, 1, 48000, 16, "")},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a reason left by an earlier one cannot pass for this one's.
    std::string problem;
    EXPECT_FALSE(ReadWav(c.bytes, problem)) << c.what;
    EXPECT_FALSE(problem.empty()) << c.what;
  }
}

TEST_F(SoundFileTest, ResamplingKeepsPitchAndLevel) {
  for (const int rate : {44100, 96000, 22050}) {
    SCOPED_TRACE(rate);
    const std::vector<float> in = Sine(1000, 0.5, rate, 0.5f);
    const std::vector<float> out = ResampleTo48k(in, rate);
    // Half a second is 24000 frames at 48 kHz whatever the input rate. The crossings alone would
    // also fit the untouched input; only together with this size do they prove the pitch.
    EXPECT_NEAR(static_cast<double>(out.size()), 24000.0, 2.0);
    EXPECT_NEAR(Crossings(out), 1000, 2);
    // Away from the edges, where the filter sees silence beyond the file.
    const std::vector<float> middle(out.begin() + 1000, out.end() - 1000);
    // A sine of peak 0.5 has an RMS of 0.5 / sqrt(2), about 0.354, and 0.1 dB allows about 1%
    // either way.
    EXPECT_NEAR(GainToDb(Rms(middle) / (0.5 / std::numbers::sqrt2)), 0.0, 0.1);
  }
}

TEST_F(SoundFileTest, OggVorbisIsDecodedAndGarbageRefused) {
  std::ifstream in(std::filesystem::path(SR_SOURCE_DIR) / "tests/platform/backend/vorbis/fixtures/Chime.ogg", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  std::string problem;
  const auto chime = DecodeOggVorbis(bytes, problem);  // 0.3 s of a fading 880 Hz tone at 44.1 kHz
  ASSERT_TRUE(chime) << problem;
  EXPECT_EQ(chime->sampleRate, 44100);
  EXPECT_NEAR(static_cast<double>(chime->mono.size()), 13230.0, 10.0);
  // 2 * 880 Hz * 0.3 s = 528 crossings.
  EXPECT_NEAR(Crossings(chime->mono), 528, 6);
  // A right marker with no page behind it, a real file cut after 40 bytes, and nothing at all.
  for (const std::string& bad : {std::string("OggS not really"), bytes.substr(0, 40), std::string()}) {
    problem.clear();
    EXPECT_FALSE(DecodeOggVorbis(bad, problem));
    EXPECT_FALSE(problem.empty());
  }
}

// Half a second at 300 Hz differs from both replacement files in length and pitch, so a clip shows
// which source it came from.
synth::Wave RecipeHum() {
  synth::Wave wave(0.5, false);
  const std::vector<float> s = Sine(300, 0.5, 48000, 0.2f);
  for (size_t i = 0; i < s.size(); ++i) wave.Add(static_cast<long long>(i), s[i]);
  return wave;
}

TEST_F(SoundFileTest, AFileNamedAfterAnEffectPlaysInsteadOfItsRecipeLevelledTheSame) {
  constexpr double kLoudness = -18.0;
  std::ifstream in(std::filesystem::path(SR_SOURCE_DIR) / "tests/platform/backend/vorbis/fixtures/Chime.ogg", std::ios::binary);
  WriteBytes("TestFileOgg.ogg", std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  // Quiet and at 24 kHz, so it must be both resampled and raised to the effect's loudness to pass.
  ASSERT_EQ(WriteWav(folder / "TestFileWav.wav", Sine(1200, 0.2, 24000, 0.05f), 24000), "");
  WriteBytes("TestFileBad.wav", "RIFF....WAVEjunk");
  // A well-formed file, but silence has no level that a gain could bring to the target, so it is
  // refused like the broken one.
  WriteBytes("TestFileSilent.wav", Wav(1, 1, 48000, 16, std::string(400, '\0')));
  SoundSynth::Register("TestFileRecipe", RecipeHum, kLoudness);  // before the folder: its recipe
  SoundSynth::SetReplacementFolder(folder, DecodeOggVorbis);
  for (const char* name : {"TestFileOgg", "TestFileWav", "TestFileBad", "TestFileSilent"})
    SoundSynth::Register(name, RecipeHum, kLoudness);

  const ClipPtr wav = SoundSynth::Make("TestFileWav");
  EXPECT_NEAR(wav->length(), 0.2f, 0.001f);
  // 2 * 1200 * 0.2 = 480 crossings, where the recipe would give 300.
  EXPECT_NEAR(Crossings(wav->samples), 480, 4);  // 1200 Hz, not the recipe's 300
  EXPECT_NEAR(MeasureClip(wav->samples).loudness, kLoudness, 0.05);
  const ClipPtr ogg = SoundSynth::Make("TestFileOgg");
  EXPECT_NEAR(ogg->length(), 0.3f, 0.002f);
  EXPECT_NEAR(MeasureClip(ogg->samples).loudness, kLoudness, 0.05);
  EXPECT_TRUE(Debug::Contains("'TestFileWav' plays", LogLevel::Info));

  // The reference outlives the returned pointer and relies on SoundSynth's cache to keep the clip,
  // so don't register this name with another recipe before the comparisons below.
  const std::vector<float>& recipe = SoundSynth::Make("TestFileRecipe")->samples;
  for (const char* name : {"TestFileBad", "TestFileSilent"}) {
    SCOPED_TRACE(name);
    // Exact equality holds because the same recipe is levelled to the same loudness.
    EXPECT_EQ(SoundSynth::Make(name)->samples, recipe);
    EXPECT_TRUE(Debug::Contains(std::string("cannot replace '") + name + "'", LogLevel::Warning));
  }
  int warnings = 0;
  for (const LogLine& line : Debug::Lines()) warnings += line.level == LogLevel::Warning;
  // One for each refused file. SetUp cleared the log, so a warning about the two files that do
  // play would show up here too.
  EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace engine
