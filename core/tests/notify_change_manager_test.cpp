/*
 * Pins down the order in which TNotifyChangeManager delivers queued codes and objects when a
 * handler queues, clears, throws or replaces itself in the middle of a delivery. Most tests drive
 * it through Recorder, whose react hook runs inside the change handler, so a call made there meets
 * a loop that is already running. The outermost QueueNotifyChange returns only once its loop has
 * ended, so the checks after it see the whole sequence.
 */
#include "core/notify/notify_change_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using core::TNotifyChangeManager;
using Delivery = std::pair<int, bool>;

// A manager wired to record every delivery and every completion ("done").
struct Recorder {
  TNotifyChangeManager manager;
  std::vector<Delivery> delivered;
  std::vector<std::string> events;  // deliveries and completions interleaved, in order
  std::function<void(int)> react;   // optional extra behaviour inside the handler

  // Both handlers capture this, so a Recorder has to stay where it was built; the tests keep it as
  // a local and never copy it.
  Recorder() {
    manager.SetOnChange([this](std::int32_t code, bool user) {
      delivered.emplace_back(code, user);
      events.push_back(std::to_string(code));
      // Runs after the recording, so react finds its own delivery already listed, and a throw from
      // it still leaves that entry behind.
      if (react) react(code);
    });
    manager.SetOnDone([this] { events.push_back("done"); });
  }
};

TEST(NotifyChangeManager, DeliversInArrivalOrderAndCompletesOncePerLoop) {
  Recorder r;
  // The handler of 5 queues 7 and 8: they wait for 5 to finish and run in the same loop.
  r.react = [&](int code) {
    if (code == 5) {
      r.manager.QueueNotifyChange(7, true, false);
      r.manager.QueueNotifyChange(8, false, false);
      EXPECT_TRUE(r.delivered.size() == 1) << "a queued item must not be delivered recursively";
    }
  };
  r.manager.QueueNotifyChange(5, true, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"5", "7", "8", "done"}));
  EXPECT_EQ(r.delivered[2], Delivery(8, false));
  EXPECT_FALSE(r.manager.InProgress());
  EXPECT_EQ(r.manager.QueuedCount(), 0u);

  r.manager.QueueNotifyChange(1, true, false);
  EXPECT_EQ(r.events.back(), "done");
  // Four events from the first loop, then "1" and its own "done".
  EXPECT_EQ(r.events.size(), 6u);
}

TEST(NotifyChangeManager, SkipIfQueuedFindsTheItemBeingDelivered) {
  Recorder r;
  int requeues = 0;
  r.react = [&](int code) {
    // The counter limits this to the first delivery: if the skip failed, an extra "5" would show
    // in the events instead of a loop without end.
    if (code == 5 && requeues++ == 0) {
      r.manager.QueueNotifyChange(6, true, false);
      r.manager.QueueNotifyChange(5, true, true);  // 5 still heads the queue: skipped
    }
  };
  r.manager.QueueNotifyChange(5, true, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"5", "6", "done"}));
}

TEST(NotifyChangeManager, RequeueWithoutSkipDeliversAgainAfterWaitingItems) {
  Recorder r;
  int fives = 0;
  r.react = [&](int code) {
    // Needed for the test to end: without the counter each delivered 5 would queue the next one.
    if (code == 5 && fives++ == 0) {
      r.manager.QueueNotifyChange(6, true, false);
      r.manager.QueueNotifyChange(5, true, false);
    }
  };
  r.manager.QueueNotifyChange(5, true, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"5", "6", "5", "done"}));
}

TEST(NotifyChangeManager, SkipComparesCodesOnlyAndKeepsTheQueuedFlag) {
  Recorder r;
  r.react = [&](int code) {
    if (code == 1) {
      r.manager.QueueNotifyChange(5, true, false);
      r.manager.QueueNotifyChange(5, false, true);  // (5, true) waits: nothing queued
    }
  };
  r.manager.QueueNotifyChange(1, true, false);
  EXPECT_EQ(r.delivered, (std::vector<Delivery>{{1, true}, {5, true}}));
}

TEST(NotifyChangeManager, NoUserActionOverrideClearsTheFlagOfNewItems) {
  Recorder r;
  r.manager.SetNoUserActionOverride(true);
  r.manager.QueueNotifyChange(3, true, false);
  r.manager.SetNoUserActionOverride(false);
  r.manager.QueueNotifyChange(4, true, false);
  EXPECT_EQ(r.delivered, (std::vector<Delivery>{{3, false}, {4, true}}));
}

TEST(NotifyChangeManager, WithoutHandlerItemsAreDroppedAndDoneStillRuns) {
  TNotifyChangeManager m;
  int done = 0;
  m.SetOnDone([&] { ++done; });
  m.QueueNotifyChange(1, true, false);
  m.QueueNotifyChange(2, true, false);
  // Each call finds no loop running, so it starts and completes one of its own: two calls, two
  // completions.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(m.QueuedCount(), 0u);
}

TEST(NotifyChangeManager, FailingHandlerKeepsItsItemForTheNextCall) {
  Recorder r;
  bool fail = true;
  r.react = [&](int code) {
    if (code == 5) {
      r.manager.QueueNotifyChange(6, true, false);
      if (fail) throw std::runtime_error("handler failed");
    }
  };
  EXPECT_THROW(r.manager.QueueNotifyChange(5, true, false), std::runtime_error);
  // The guard has to be released on the way out of the exception, or the next call would only
  // queue its item and deliver nothing.
  EXPECT_FALSE(r.manager.InProgress());
  EXPECT_EQ(r.manager.QueuedCount(), 2u);  // 5 (not removed) and 6
  EXPECT_EQ(r.events, (std::vector<std::string>{"5"}));  // no completion after a failure

  fail = false;
  // The queue is now 5, 6, 9, and the repeated 5 appends a 6 behind them.
  r.manager.QueueNotifyChange(9, true, false);
  // Starts again with the item whose handler failed; the second 5 queues another 6.
  EXPECT_EQ(r.events, (std::vector<std::string>{"5", "5", "6", "9", "6", "done"}));
}

TEST(NotifyChangeManager, ClearFromAHandlerStopsTheLoopCleanly) {
  Recorder r;
  r.react = [&](int code) {
    if (code == 1) r.manager.Clear();  // drops the item being delivered
  };
  r.manager.QueueNotifyChange(1, true, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"1", "done"}));

  // Items waiting behind the delivered one are dropped too; later ones are delivered.
  r.events.clear();
  r.react = [&](int code) {
    if (code == 10) {
      r.manager.QueueNotifyChange(11, true, false);
      r.manager.QueueNotifyChange(12, true, false);
      // Empties the queue under the running loop, so 13 then stands at the front where 10 stood. A
      // loop that removed the front item after the handler without checking would lose 13.
      r.manager.Clear();
      // Queued after the Clear: the running loop delivers it, not a nested one.
      r.manager.QueueNotifyChange(13, true, false);
      EXPECT_EQ(r.events.back(), "10");
    }
  };
  r.manager.QueueNotifyChange(10, true, false);
  EXPECT_EQ(r.events, (std::vector<std::string>{"10", "13", "done"}));
  EXPECT_FALSE(r.manager.InProgress());
  EXPECT_EQ(r.manager.QueuedCount(), 0u);
}

TEST(NotifyChangeManager, ClearResetsTheOverride) {
  Recorder r;
  r.manager.SetNoUserActionOverride(true);
  r.manager.Clear();
  EXPECT_FALSE(r.manager.NoUserActionOverride());
}

TEST(NotifyChangeManager, ObjectQueueSharesTheGuard) {
  Recorder r;
  int a = 0, b = 0;
  std::vector<void*> objects;
  r.manager.SetOnObjectChange([&](void* obj) {
    objects.push_back(obj);
    if (obj == &a) {
      r.manager.QueueNotifyChange(&b);
      // Code 4 goes to the other queue and stays there when this loop ends.
      r.manager.QueueNotifyChange(4, true, false);  // only queued: a loop is running
      EXPECT_TRUE(r.delivered.empty());
    }
  });
  r.manager.QueueNotifyChange(&a);
  EXPECT_EQ(objects, (std::vector<void*>{&a, &b}));
  EXPECT_EQ(r.manager.QueuedCount(), 1u);  // the object loop drains only its own queue
  EXPECT_EQ(r.events, (std::vector<std::string>{"done"}));

  r.manager.QueueNotifyChange(5, true, false);
  // The next call for a code starts with the 4 left over, then delivers its own 5.
  EXPECT_EQ(r.delivered, (std::vector<Delivery>{{4, true}, {5, true}}));
}

TEST(NotifyChangeManager, HandlerMayReplaceItselfWhileRunning) {
  TNotifyChangeManager m;
  std::vector<int> seen;
  m.SetOnChange([&](std::int32_t code, bool) {
    seen.push_back(code);
    // Replaces the handler whose body is still executing. The next line still reaches m through
    // the old closure's captures, so that closure must outlive its replacement.
    m.SetOnChange([&](std::int32_t c, bool) { seen.push_back(100 + c); });
    if (code == 1) m.QueueNotifyChange(2, true, false);
  });
  m.QueueNotifyChange(1, true, false);
  // 1 went to the first handler, 2 to its replacement, which records 100 + 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 102}));
}

}  // namespace
