"""Clocks that run delayed calls: a manual one that tests advance by hand, and one on
real timers for the running server. Both hand out handles that cancel the call."""

from __future__ import annotations

import heapq
import itertools
import threading
from typing import Callable


class Handle:
    """A delayed call that may still be cancelled."""

    def __init__(self, cancel: Callable[[], None] | None = None):
        self._cancel = cancel
        self.cancelled = False

    def cancel(self) -> None:
        self.cancelled = True
        if self._cancel is not None:
            self._cancel()


class ManualClock:
    """Time stands still until a test advances it; due calls then run in order of time."""

    # A game that keeps scheduling calls past this is taken for one that never ends.
    IDLE_LIMIT_MS = 24 * 3600 * 1000

    def __init__(self):
        self.now_ms = 0
        self._queue: list[tuple[int, int, Callable[[], None], Handle]] = []
        self._order = itertools.count()

    def call_later(self, delay_ms: int, call: Callable[[], None]) -> Handle:
        handle = Handle()
        heapq.heappush(self._queue, (self.now_ms + max(0, int(delay_ms)), next(self._order), call, handle))
        return handle

    def advance(self, delay_ms: int) -> None:
        """Moves time on by delay_ms, running every call that falls due on the way."""
        end = self.now_ms + delay_ms
        while self._queue and self._queue[0][0] <= end:
            due, _, call, handle = heapq.heappop(self._queue)
            self.now_ms = due
            if not handle.cancelled:
                call()
        self.now_ms = end

    def next_due_ms(self) -> int | None:
        """When the next call that is still wanted falls due; None when there is none."""
        while self._queue and self._queue[0][3].cancelled:
            heapq.heappop(self._queue)
        return self._queue[0][0] if self._queue else None

    def run_until_idle(self) -> None:
        """Runs every call, the ones they schedule too, until none is left."""
        start = self.now_ms
        while (due := self.next_due_ms()) is not None:
            if due - start > self.IDLE_LIMIT_MS:
                raise RuntimeError("the calls never run out")
            self.advance(due - self.now_ms)


class TimerClock:
    """Real time: each call runs on a timer thread of its own. A scale below 1 runs the game
    faster than the clients' clocks, for tests that cannot wait a whole evening."""

    def __init__(self, scale: float = 1.0):
        self.scale = scale

    def call_later(self, delay_ms: int, call: Callable[[], None]) -> Handle:
        timer = threading.Timer(max(0, delay_ms) * self.scale / 1000, call)
        timer.daemon = True
        timer.start()
        return Handle(timer.cancel)
