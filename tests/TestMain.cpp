// The main of bloom_tests: GoogleTest, and a watchdog that ends the run when
// one test has run longer than BLOOM_TEST_TIMEOUT seconds (default 120), so
// that a test that hangs fails with its name instead of hanging the run.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

class Watchdog : public ::testing::EmptyTestEventListener {
 public:
  explicit Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { watch(); }) {}
  ~Watchdog() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void OnTestStart(const ::testing::TestInfo& info) override {
    std::lock_guard<std::mutex> lock(mutex_);
    test_ = std::string(info.test_suite_name()) + "." + info.name();
    deadline_ = std::chrono::steady_clock::now() + limit_;
    running_ = true;
    wake_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!done_) {
      if (!running_) {
        wake_.wait(lock);
        continue;
      }
      const auto deadline = deadline_;
      if (wake_.wait_until(lock, deadline) == std::cv_status::timeout && running_ && deadline_ == deadline) {
        std::fprintf(stderr, "bloom_tests: %s still runs after %lld s: stopped as hung (BLOOM_TEST_TIMEOUT)\n",
                     test_.c_str(), static_cast<long long>(limit_.count()));
        std::fflush(stderr);
        std::_Exit(1);
      }
    }
  }

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::string test_;
  std::chrono::steady_clock::time_point deadline_;
  bool running_ = false, done_ = false;
  std::thread thread_;  // last: starts once the rest is ready
};

long timeoutSeconds() {
  const char* text = std::getenv("BLOOM_TEST_TIMEOUT");
  if (!text || !*text) return 120;
  char* end = nullptr;
  const long seconds = std::strtol(text, &end, 10);
  if (*end != '\0' || seconds <= 0) {
    std::fprintf(stderr, "bloom_tests: BLOOM_TEST_TIMEOUT must be a whole number of seconds, not \"%s\"; using 120\n",
                 text);
    return 120;
  }
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest owns the listener once it is appended; it is released again
  // before the end so that the watchdog's thread is joined here.
  auto* watchdog = new Watchdog(std::chrono::seconds(timeoutSeconds()));
  ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
  listeners.Append(watchdog);
  const int status = RUN_ALL_TESTS();
  delete listeners.Release(watchdog);
  return status;
}
