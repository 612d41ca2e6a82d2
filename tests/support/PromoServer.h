// PromoServer: the real tools/promo-server.mjs for one test suite, started
// on free ports and stopped afterwards, plus PumpUntil, which steps a world
// (and so the downloads) until a condition holds or a wall-clock limit
// passes. Header-only; Linux (fork, exec, pipes, prctl).
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/World.h"
#include "platform/net/WebRequest.h"

namespace sr_test {

class PromoServer {
 public:
  PromoServer() {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // The server dies with the test, and never holds the test runner's pipes.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int quiet = open("/dev/null", O_WRONLY);
      dup2(quiet, STDERR_FILENO);
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      close(out[1]);
      const std::string script = std::string(SR_SOURCE_DIR) + "/tools/promo-server.mjs";
      execlp("node", "node", script.c_str(), "--port", "0", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    stdout_ = fdopen(out[0], "r");
    char line[256] = {};
    if (stdout_ != nullptr && std::fgets(line, sizeof line, stdout_) != nullptr) {
      int http = 0, https = 0, httpsHere = 0;
      if (std::sscanf(line, "promo-server: http://127.0.0.1:%d https://127.0.0.1:%d https://127.0.0.1:%d", &http,
                      &https, &httpsHere) >= 1) {
        http_ = "http://127.0.0.1:" + std::to_string(http);
        if (https > 0) https_ = "https://127.0.0.1:" + std::to_string(https);
        if (httpsHere > 0) httpsHere_ = "https://127.0.0.1:" + std::to_string(httpsHere);
      }
    }
    // The request log is not read; a closed pipe must not stop the server.
    drain_ = std::thread([file = stdout_] {
      char buffer[512];
      while (file != nullptr && std::fgets(buffer, sizeof buffer, file) != nullptr) {
      }
    });
  }
  ~PromoServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (drain_.joinable()) drain_.join();
    if (stdout_ != nullptr) std::fclose(stdout_);
  }
  PromoServer(const PromoServer&) = delete;
  PromoServer& operator=(const PromoServer&) = delete;

  [[nodiscard]] bool running() const { return !http_.empty(); }
  // "http://127.0.0.1:P" + "/" + mode (none for the normal answers).
  [[nodiscard]] std::string Base(const std::string& mode = "") const { return mode.empty() ? http_ : http_ + "/" + mode; }
  // The https twins: a certificate for another host, and one for 127.0.0.1
  // that nothing trusts (refused by peer verification alone).
  [[nodiscard]] const std::string& secureBase() const { return https_; }
  [[nodiscard]] const std::string& untrustedBase() const { return httpsHere_; }

 private:
  pid_t pid_ = -1;
  FILE* stdout_ = nullptr;
  std::thread drain_;
  std::string http_, https_, httpsHere_;
};

// One server for every test of a binary: starting node costs a second.
inline PromoServer& SharedPromoServer() {
  static PromoServer server;
  return server;
}

// Steps world at 1/60 s until done() or wallSeconds of real time; true when done.
inline bool PumpUntil(engine::World& world, const std::function<bool()>& done, double wallSeconds = 30) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    world.Step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sr_test
