// QuitSignals: the handler only records which signal came; everything else
// happens in the frame loop. Depends on POSIX sigaction.
#include "platform/backend/null/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t g_received = 0;

void Record(int signal) { g_received = signal; }

void Set(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = handler == SIG_DFL ? 0 : SA_RESETHAND;
  for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace

void QuitSignals::Install() {
  g_received = 0;
  Set(Record);
}

void QuitSignals::Uninstall() { Set(SIG_DFL); }

int QuitSignals::Received() { return g_received; }

}  // namespace engine
