/*
 * One mutex guards all job state and is let go only while a band runs or a thread waits. run()
 * publishes a job, wakes the workers and joins them in drain(), the loop they share.
 */
#include "engine/sdl/band_workers.h"

namespace engine::sdl {

BandWorkers::BandWorkers(int workers) {
  for (int i = 0; i < workers; ++i) threads_.emplace_back([this] { serve(); });
}

BandWorkers::~BandWorkers() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void BandWorkers::run(int bands, const std::function<void(int band)>& work) {
  std::unique_lock<std::mutex> lock(mutex_);
  work_ = &work;
  bands_ = bands;
  next_ = 0;
  ++job_;
  wake_.notify_all();
  drain(lock);
  // Having no band left to take is not enough: a worker may still be inside one, using the
  // caller's function through work_.
  done_.wait(lock, [this] { return running_ == 0 && next_ >= bands_; });
  work_ = nullptr;
}

void BandWorkers::serve() {
  std::unique_lock<std::mutex> lock(mutex_);
  unsigned seen = job_;
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || job_ != seen; });
    if (stopping_) return;
    seen = job_;
    drain(lock);
  }
}

void BandWorkers::drain(std::unique_lock<std::mutex>& lock) {
  while (work_ && next_ < bands_) {
    const std::function<void(int)>& work = *work_;
    const int band = next_++;
    ++running_;
    lock.unlock();
    work(band);
    lock.lock();
    if (--running_ == 0 && next_ >= bands_) done_.notify_all();
  }
}

}  // namespace engine::sdl
