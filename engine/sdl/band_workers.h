// Runs the bands of one job side by side: the calling thread and a few workers take the
// bands in turn until none is left, and run() returns once all are done. Each band must
// touch data of its own, so the result does not depend on which thread drew which band.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::sdl {

class BandWorkers final {
 public:
  explicit BandWorkers(int workers);  // threads besides the caller's; 0 runs every band inline
  ~BandWorkers();                     // lets the workers finish and joins them
  BandWorkers(const BandWorkers&) = delete;
  BandWorkers& operator=(const BandWorkers&) = delete;

  void run(int bands, const std::function<void(int band)>& work);

 private:
  void serve();
  void drain(std::unique_lock<std::mutex>& lock);  // runs bands until none is left

  std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived, or the workers are to stop
  std::condition_variable done_;  // the last band of the job finished
  const std::function<void(int)>* work_ = nullptr;
  int bands_ = 0;
  int next_ = 0;      // the next band to take
  int running_ = 0;   // bands taken and not finished
  unsigned job_ = 0;  // counts jobs, so a worker takes each one once
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
