// Test support for the application's loop and its error box: a watchdog
// that ends a loop that waits too long, and a reader of the error box.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace ui_probes {

using namespace std::chrono_literals;

// Posts WM_QUIT to the test's thread if the loop has not ended in time, so a
// loop that waits when it should not fails the test instead of hanging it.
class Watchdog {
public:
    explicit Watchdog(std::chrono::milliseconds limit)
        : thread_(GetCurrentThreadId()), worker_([this, limit] {
              auto end = std::chrono::steady_clock::now() + limit;
              while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(10ms);
              if (!stop_) {
                  fired_ = true;
                  PostThreadMessageA(thread_, WM_QUIT, 0, 0);
              }
          })
    {}
    ~Watchdog()
    {
        stop_ = true;
        worker_.join();
    }
    bool Fired() const { return fired_; }

private:
    DWORD thread_;
    std::atomic<bool> stop_{false}, fired_{false};
    std::thread worker_;
};

// Finds the error box of this process, reads it and presses OK: at once, or
// with `pressAfter` given, once the box has been up that long, if it is
// still there then.
struct BoxReader {
    std::string caption, text;
    bool hasOk = false;
    // When the box was found, and whether OK was pressed.
    std::chrono::steady_clock::time_point found;
    bool pressed = false;
    std::thread worker;

    explicit BoxReader(DWORD process, std::chrono::milliseconds pressAfter = 0ms)
        : worker([this, process, pressAfter] {
              for (int attempt = 0; attempt < 500; ++attempt) {
                  HWND box = FindWindowA("#32770", nullptr);
                  DWORD owner = 0;
                  if (box) GetWindowThreadProcessId(box, &owner);
                  if (box && owner == process) {
                      char buffer[256] = {};
                      GetWindowTextA(box, buffer, sizeof buffer);
                      caption = buffer;
                      EnumChildWindows(
                          box,
                          [](HWND child, LPARAM out) -> BOOL {
                              char cls[16] = {}, label[256] = {};
                              GetClassNameA(child, cls, sizeof cls);
                              GetWindowTextA(child, label, sizeof label);
                              if (lstrcmpiA(cls, "Static") == 0 && label[0])
                                  *reinterpret_cast<std::string*>(out) = label;
                              return TRUE;
                          },
                          reinterpret_cast<LPARAM>(&text));
                      hasOk = GetDlgItem(box, IDOK) != nullptr;
                      found = std::chrono::steady_clock::now();
                      while (IsWindow(box) && std::chrono::steady_clock::now() < found + pressAfter)
                          std::this_thread::sleep_for(10ms);
                      if (IsWindow(box)) {
                          pressed = true;
                          PostMessageA(box, WM_COMMAND, IDOK, 0);
                      }
                      return;
                  }
                  std::this_thread::sleep_for(10ms);
              }
          })
    {}
    ~BoxReader() { Wait(); }
    void Wait()
    {
        if (worker.joinable()) worker.join();
    }
};

}  // namespace ui_probes
