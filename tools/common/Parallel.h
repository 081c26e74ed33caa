#pragma once
// Runs the generators' jobs on every core. A job reports failure by
// throwing; the messages come back so the generator can print them all.
#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toolkit {

inline std::vector<std::string> runParallel(const std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::vector<std::string> errors;
  auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < jobs.size();) {
      try {
        jobs[i]();
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> guard(lock);
        errors.push_back(e.what());
      }
    }
  };
  const size_t wanted = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size());
  std::vector<std::thread> pool;
  for (size_t t = 0; t < wanted; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  return errors;
}

}  // namespace toolkit
