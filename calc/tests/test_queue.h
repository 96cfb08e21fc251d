#pragma once
// The main thread's queue for tests of the calculation thread: tasks run when the test drains
// it.

#include "calc/calc_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace calc {

class TTestQueue : public IMainThreadQueue {
 public:
  void Post(std::function<void()> aTask) override {
    std::lock_guard<std::mutex> lock(FLock);
    FTasks.push_back(std::move(aTask));
  }
  void Drain() {
    for (;;) {
      std::function<void()> task;
      {
        std::lock_guard<std::mutex> lock(FLock);
        if (FTasks.empty()) return;
        task = std::move(FTasks.front());
        FTasks.pop_front();
      }
      task();
    }
  }
  // Drains until aDone holds; fails after two minutes. The limit catches a run that never
  // ends: a run of the real libraries over the sample range under the sanitizers took over ten
  // seconds while the machine was busy.
  template <class Pred>
  void DrainUntil(Pred aDone) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!aDone()) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "the run did not end";
      Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  std::mutex FLock;
  std::deque<std::function<void()>> FTasks;
};

/// Runs aSnapshot on a calculation thread until it ends, draining a queue of its own; aOnEnd sees
/// the thread at its end. False when the run did not end.
inline bool RunCalcThread(model::TCalcType aCalcType, TCalcSnapshot aSnapshot,
                          std::shared_ptr<ICalcServices> aServices, const std::function<void(TCalcThread&)>& aOnEnd) {
  TTestQueue queue;
  bool ended = false;
  {
    TCalcThread thread(aCalcType, std::move(aSnapshot), queue, std::move(aServices));
    thread.SetOnTerminate([&](TCalcThread& t) {
      ended = true;
      aOnEnd(t);
    });
    thread.Start();
    queue.DrainUntil([&] { return ended; });
    thread.WaitFor();
    queue.Drain();
  }
  return ended;
}

}  // namespace calc
