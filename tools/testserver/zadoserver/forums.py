"""The two forums of the web service: the general one and the master-apprentice one.

Their requests are letters like the family requests, answered under the root "root". Pages hold
four posts or four replies. A post and a reply cost gold beans, and every send answers the
balance in "b". Only a moderator may delete: the accounts named in the scenario's web part
"forums": {"moderators": [...]}, "bob" when it names none. A scenario may also give "posts" (a
list as in DEFAULT_POSTS, for the general forum) and "teacherPosts".
"""

from __future__ import annotations

import copy
import math
import threading
import time
from dataclasses import dataclass, field

from .accounts import AccountBook
from .families import operation_in
from .xmldoc import element, text_element

REPLY_ROOT = "root"
PAGE_SIZE = 4
POST_COST = 10
REPLY_COST = 5
DEFAULT_MODERATORS = ["bob"]

DEFAULT_POSTS: list[dict] = [
    {"name": "alice", "uid": 10001, "figure": "0;1;1;1;1;1;2;2;2;-1;-1;-1;-1;-1;-1;-1",
     "content": f"第{index}帖：今晚一起玩吗？<b>不是粗体</b> & 符号", "time": f"2026-12-{index:02d} 20:15:00",
     "replies": [{"name": "bob", "uid": 10002, "content": f"回复{n}", "time": f"2026-12-{index:02d} 21:{n:02d}:00"}
                 for n in range(1, 7 if index == 9 else 2)]}
    for index in range(1, 10)
]


@dataclass
class Reply:
    id: int
    name: str
    uid: int
    content: str
    time: str


@dataclass
class Post:
    id: int
    name: str
    uid: int
    figure: str
    content: str
    time: str
    replies: list[Reply] = field(default_factory=list)


class Forum:
    """One forum's posts, newest first."""

    def __init__(self, posts: list[dict], first_id: int):
        self.posts: list[Post] = []
        self._next_id = first_id
        for entry in copy.deepcopy(posts):
            replies = [Reply(self._take_id(), **reply) for reply in entry.pop("replies", [])]
            self.posts.insert(0, Post(self._take_id(), replies=replies, **entry))

    def _take_id(self) -> int:
        self._next_id += 1
        return self._next_id

    def post(self, post_id: str) -> Post | None:
        return next((post for post in self.posts if str(post.id) == post_id), None)

    def add_post(self, name: str, uid: int, figure: str, content: str) -> None:
        self.posts.insert(0, Post(self._take_id(), name, uid, figure, content, _now()))

    def add_reply(self, post: Post, name: str, uid: int, content: str) -> None:
        post.replies.append(Reply(self._take_id(), name, uid, content, _now()))

    def delete_reply(self, reply_id: str) -> bool:
        for post in self.posts:
            kept = [reply for reply in post.replies if str(reply.id) != reply_id]
            if len(kept) != len(post.replies):
                post.replies = kept
                return True
        return False


def _now() -> str:
    return time.strftime("%Y-%m-%d %H:%M:%S")


def _pages(count: int) -> int:
    return max(1, math.ceil(count / PAGE_SIZE))


def _page_number(text: str, pages: int) -> int:
    try:
        return min(max(int(text), 1), pages)
    except ValueError:
        return 1


def _reply(*parts: str) -> str:
    return element(REPLY_ROOT, "".join(parts))


def _code(code: str, **fields: object) -> str:
    return _reply(text_element("a", code), *(text_element(name, value) for name, value in fields.items()))


# Operation -> (forum, action).
OPERATIONS = {
    "GetZadoPostByPage": ("general", "post_page"),
    "GetTeacherZadoPostByPage": ("teacher", "post_page"),
    "UserSendPost": ("general", "send_post"),
    "UserSendTeacherPost": ("teacher", "send_post"),
    "GetZadoPostRepyByPage": ("general", "reply_page"),
    "GetZadoTeacherPostRepyByPage": ("teacher", "reply_page"),
    "UserSendPostReply": ("general", "send_reply"),
    "UserSendTeacherPostReply": ("teacher", "send_reply"),
    "UserDeletePost": ("general", "delete_post"),
    "UserDeleteTeacherPost": ("teacher", "delete_post"),
    "UserDeletePostReply": ("general", "delete_reply"),
    "UserDeleteTeacherPostReply": ("teacher", "delete_reply"),
}


class ForumBook:
    """Both forums in memory; one lock for every request."""

    def __init__(self, setup: dict | None = None):
        setup = setup or {}
        self._lock = threading.Lock()
        self.moderators = list(setup.get("moderators", DEFAULT_MODERATORS))
        self.forums = {"general": Forum(setup.get("posts", DEFAULT_POSTS), 0),
                       "teacher": Forum(setup.get("teacherPosts", DEFAULT_POSTS[:2]), 10000)}

    @staticmethod
    def operation_of(path: str) -> str | None:
        """The forum operation a path names, or None when it names none of them."""
        return operation_in(path, OPERATIONS)

    def answer(self, operation: str, values: list[str], accounts: AccountBook) -> str:
        """The reply to one forum request; a request whose account does not log in gets "0"."""
        forum_name, action = OPERATIONS[operation]
        with self._lock:
            forum = self.forums[forum_name]
            if action == "reply_page":
                return self._reply_page(forum, values)
            account = accounts.authenticate(*values[:2]) if len(values) >= 2 else None
            if account is None:
                return _code("0")
            return getattr(self, "_" + action)(forum, account, values[2:])

    def _post_page(self, forum: Forum, account, values: list[str]) -> str:
        pages = _pages(len(forum.posts))
        page = _page_number(values[0] if values else "", pages)
        shown = forum.posts[(page - 1) * PAGE_SIZE:page * PAGE_SIZE]
        rows = "".join(element("p", "".join((
            text_element("id", post.id), text_element("name", post.name), text_element("uid", post.uid),
            text_element("xx", post.figure), text_element("pc", post.content), text_element("ct", post.time))))
            for post in shown)
        gm = "1" if account.userName in self.moderators else "0"
        return _reply(text_element("gm", gm), text_element("mp", pages), text_element("pg", page), rows)

    @staticmethod
    def _reply_page(forum: Forum, values: list[str]) -> str:
        post = forum.post(values[0]) if values else None
        replies = post.replies if post else []
        pages = _pages(len(replies))
        page = _page_number(values[1] if len(values) > 1 else "", pages)
        rows = "".join(element("p", "".join((
            text_element("id", reply.id), text_element("name", reply.name), text_element("uid", reply.uid),
            text_element("pc", reply.content), text_element("ct", reply.time))))
            for reply in replies[(page - 1) * PAGE_SIZE:page * PAGE_SIZE])
        return _reply(text_element("mp", pages), text_element("pg", page), rows)

    @staticmethod
    def _figure(account) -> str:
        return ";".join(str(value) for value in account.figure) if account.figure else ""

    def _send_post(self, forum: Forum, account, values: list[str]) -> str:
        if not values or not values[0].strip():
            return _code("0", b=f"{account.money:g}")
        if account.money < POST_COST:
            return _code("2", b=f"{account.money:g}")
        account.money -= POST_COST
        forum.add_post(account.userName, account.userId, self._figure(account), values[0])
        return _code("1", b=f"{account.money:g}")

    def _send_reply(self, forum: Forum, account, values: list[str]) -> str:
        post = forum.post(values[0]) if values else None
        if post is None:
            return _code("3", b=f"{account.money:g}")
        if len(values) < 2 or not values[1].strip():
            return _code("0", b=f"{account.money:g}")
        if account.money < REPLY_COST:
            return _code("2", b=f"{account.money:g}")
        account.money -= REPLY_COST
        forum.add_reply(post, account.userName, account.userId, values[1])
        return _code("1", b=f"{account.money:g}")

    def _delete_post(self, forum: Forum, account, values: list[str]) -> str:
        if account.userName not in self.moderators:
            return _code("0")
        forum.posts = [post for post in forum.posts if str(post.id) != (values[0] if values else "")]
        return _code("1")

    def _delete_reply(self, forum: Forum, account, values: list[str]) -> str:
        if account.userName not in self.moderators:
            return _code("0")
        forum.delete_reply(values[0] if values else "")
        return _code("1")
