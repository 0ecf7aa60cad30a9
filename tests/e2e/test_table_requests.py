"""The table's requests as the server judges them: a gift given through the gift picker and a
kick by name typed into the chat."""

from __future__ import annotations

import unittest

import test_table_entry
from test_room_socket import RoomSocketTestCase
from test_table_game import c_fields

TABLE_ID = "7"
ALICE = ("alice", "10001")
BOB = ("bob", "10002")
BOB_SEAT = 3
GIFT_ID = "3"
PRESENT_ANIMATION = f"/web/resources/images/MobileZadoGamePresent/present{GIFT_ID}.zanim"
KICK_NO_RIGHT = "带有红钻或房主才能发起踢人投票。"


def seat_record(name: str) -> str:
    return f"{name},0,10,4,1,0,3;1;2,55,pic/{name}.png,,,0"


def table_snapshot(seats: dict[int, tuple[str, str]], owner: int, table_id: str = TABLE_ID) -> list[tuple[str, str]]:
    """The table's players as the server answers a player who sits down, the table waiting."""
    uids = ["0"] * 16
    records = [""] * 16
    for seat, (name, uid) in seats.items():
        uids[seat] = uid
        records[seat] = seat_record(name)
    return c_fields(table_id, *uids, *records, "", "2", "0", "7", "", str(owner), "snapshot-1")


class TableRequestsTest(RoomSocketTestCase):
    # alice sits in seat 0 and bob, the owner, in seat 3. A snapshot that names alice the
    # owner lets her kick pass the client's own checks, so the server judges it.
    scenario = {"game": {"requests": {"tables": {TABLE_ID: {
        "seats": {"0": ALICE[0], str(BOB_SEAT): BOB[0]}, "owner": BOB_SEAT}}}}}
    enter_lobby = test_table_entry.TableEntryTest.enter_lobby
    # The whole log, debug lines included, is searched for the password.
    client_arguments = ["--clock", "manual", "--log-level", "debug"]

    def enter_table(self, snapshot_owner: int = BOB_SEAT) -> None:
        self.enter_lobby()
        self.server.send("SitDownTable", [("tableId", TABLE_ID), ("gameRoomIdStr", "一号房间")])
        self.server.wait_for_message("GetTableMessagePlayer")
        self.server.send("TPlayerInfo", table_snapshot({0: ALICE, BOB_SEAT: BOB}, snapshot_owner))
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("gameLogicEngine"))

    def refusals(self) -> list[tuple[str, str]]:
        return [(entry["kind"], entry["refused"]) for entry in self.server.received()["requests"]]

    def test_a_gift_picked_in_the_picker_reaches_the_server_and_plays_on_the_seat(self):
        self.enter_table()
        self.client.tap("PresentBtnPic")
        self.server.wait_for_request("/web/ZadoGame/GetZadoGamePresent.do")
        self.client.run(300)
        picker = self.client.dump().find("presentOptionUI")
        self.assertIsNotNone(picker, "the gift picker is open")
        self.assertIn(ALICE[0], picker.texts(), "the sender is the player")

        self.client.tap("ViewAccepterBtn")
        self.client.run(200)
        rows = [view for view in self.client.dump().walk() if view.name == "viewPresentAccepterCellUI"]
        bobs = [row for row in rows if any(BOB[0] in text for text in row.texts())]
        self.assertEqual(1, len(bobs), "the recipient list shows bob once")
        self.client.tap(x=bobs[0].x + bobs[0].width / 2, y=bobs[0].y + bobs[0].height / 2)
        self.client.run(200)
        self.assertIn(BOB[0], self.client.dump().find("accepterTextUI").texts())
        # The default catalogue's friend tab holds gift 3 alone.
        self.client.tap("FriendBtnPic")
        self.client.run(200)
        self.client.tap("presentItemUI0")
        self.client.run(200)
        self.client.tap("ZengSongPreBtnPic")

        gift = self.server.wait_for_message("ClientSongLiWu")
        self.assertEqual([("tableId", TABLE_ID), ("uid", ALICE[1]), ("userName", ALICE[0]),
                          ("pwd", "alice123"), ("xuanChairId", str(BOB_SEAT)), ("presentId", GIFT_ID)],
                         gift.fields)
        self.server.wait_for_request(PRESENT_ANIMATION)
        self.client.run(300)
        self.assertIsNone(self.client.dump().find("presentOptionUI"), "giving closes the picker")
        self.assertEqual([], self.refusals())
        log = (self.workdir / "client.log").read_text(encoding="utf-8", errors="replace")
        self.assertIn(self.server.web_url, log, "the log is the one of this client")
        self.assertNotIn("alice123", log)
        self.assertWireClean()

    def type_kick(self, name: str) -> None:
        """Types the kick command into the table chat and sends it."""
        # A swipe to the left slides the room chat in; its bar opens the chat overlay, whose
        # field takes the text.
        self.client.drag(650, 400, 100, 400)
        self.client.advance(1500)
        self.client.tap("inputTextCover")
        self.client.run(300)
        self.client.tap_and_type("tableChatInput", f"-kick {name}")
        self.client.tap("tableChatSendBtn")

    def test_a_kick_typed_into_the_chat_reaches_the_server_which_refuses_a_non_owner(self):
        self.enter_table(snapshot_owner=0)
        mark = self.client.notice_mark()
        self.type_kick(BOB[0])
        kick = self.server.wait_for_message("ClientKickByName")
        self.assertEqual([("tableId", TABLE_ID), ("uid", ALICE[1]), ("kickUserName", BOB[0])], kick.fields)
        self.client.run(500)
        self.assertEqual([("ClientKickByName", "alice is neither the owner nor a red diamond")],
                         self.refusals())
        # The server's pop-up is no text the table knows, so it shows nothing.
        self.assertEqual([], [notice for notice in self.client.notices()[mark:] if notice.kind == "prompt"])
        self.assertWireClean()

    def test_a_player_known_not_to_own_the_table_is_told_so_and_nothing_is_sent(self):
        self.enter_table(snapshot_owner=BOB_SEAT)
        self.type_kick(BOB[0])
        self.assertNotice(KICK_NO_RIGHT, "prompt")
        self.client.run(300)
        self.assertEqual([], self.server.game_messages("ClientKickByName"))
        self.assertWireClean()

if __name__ == "__main__":
    unittest.main()
