"""Everything the server received, in arrival order, for tests to query."""

from __future__ import annotations

import threading
import time


class Journal:
    def __init__(self):
        self._lock = threading.Lock()
        self._entries: dict[str, list[dict]] = {"game": [], "web": [], "sent": [], "requests": []}
        self._next_seq = 1
        self._start = time.monotonic()

    def add(self, channel: str, entry: dict) -> dict:
        """Stores an entry under "game", "web" (received), "sent" or "requests" (refused table
        requests), stamped with its order and time."""
        with self._lock:
            stamped = {"seq": self._next_seq, "ms": round((time.monotonic() - self._start) * 1000), **entry}
            self._next_seq += 1
            self._entries[channel].append(stamped)
        return stamped

    def snapshot(self) -> dict[str, list[dict]]:
        with self._lock:
            return {channel: list(entries) for channel, entries in self._entries.items()}
