// Settings: the persistent key-value store for progress and preferences
// (integers and texts). Values are read and written in memory; Save writes
// them all in one SQLite transaction, durable once it returns. Only a file
// SQLite finds damaged is moved aside (the game goes on from defaults); a
// store locked by another program or refused by the file system is left as
// it is, and the run goes on without saving. One unreadable value costs only
// its key. Before Open, or after OpenInMemory, nothing reaches the disk.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Settings {
 public:
  // Loads the store at file; a missing file is an empty store, made by the
  // first Save. False (logged): a damaged file was moved aside to
  // "<file>.corrupt-<n>" and the game starts from defaults; or the file is
  // busy or forbidden, stays untouched, and this run saves nothing (with
  // the values read when it could be read, else defaults).
  static bool Open(const std::filesystem::path& file);
  static void OpenInMemory();                           // an empty store that is never written (tests)
  static void Close();                                   // save, let go of the file and empty the store

  // A key holds one int or one text; the last Set wins, and reading it as
  // the other type gives the fallback (a text read as a number also warns once).
  [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
  static void SetInt(const std::string& key, int value);
  [[nodiscard]] static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetString(const std::string& key, const std::string& value);
  [[nodiscard]] static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();  // false (and a log line) when the write failed; memory keeps the values
};

}  // namespace engine
