"""From the room-type screen through the game socket into the lobby, and the ways back."""

from __future__ import annotations

import unittest

from harness import E2ETestCase

REFUSED = "服务器拒绝连接!"
LOGGED_IN_ELSEWHERE = "此帐号在其他设备上登录,请注意账号安全"


class RoomSocketTestCase(E2ETestCase):
    client_arguments = ["--clock", "manual"]

    def reach_rooms(self) -> None:
        self.log_in("alice", "alice123")
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("select1Btn"))

    def choose_voice_room_one(self) -> None:
        self.reach_rooms()
        self.client.tap("select1Btn")

    def _alice_id(self) -> str:
        login_info = [entry for entry in self.server.received()["sent"] if "LoginInfo" in entry.get("raw", "")]
        self.assertTrue(login_info)
        raw = login_info[0]["raw"]
        return raw.split("<userId>")[1].split("</userId>")[0]


class HandOverTest(RoomSocketTestCase):
    def test_a_voice_room_logs_in_and_hands_over_to_the_lobby(self):
        self.choose_voice_room_one()
        login = self.server.wait_for_message("UserLogin")
        self.assertEqual([("userName", "alice"), ("passWord", "alice123"), ("gameroomId", "1"),
                          ("version", "1.00"), ("deviceType", "android")], login.fields)
        self.assertNotice("正在获取游戏数据...", "system")
        chairs = self.server.wait_for_message("GetChairStatusData")
        self.assertEqual(str(self._alice_id()), chairs.field("uid"))
        self.assertEqual(1, len(self.server.game_messages("UserLogin")))
        self.assertWireClean()

    def test_the_keep_alive_flows_every_minute(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("GetChairStatusData")
        self.server.send("FourChairStatusDataOver", [("groupId", "0"), ("tableStr0", "0,1,"),
                                                     ("tableStr1", "0,0,"), ("tableStr2", "0,0,"),
                                                     ("count", "3")])
        self.client.run(100)
        self.client.advance(60000)
        keep_alive = self.server.wait_for_message("A")
        self.assertEqual([("N", "alice")], keep_alive.fields)


class HalvorTagTest(RoomSocketTestCase):
    # A hosted start handed the request tag "Halvor" opens its socket with an HTTP preamble.
    client_arguments = ["--clock", "manual", "--cdn", "{web_url}", "--request-tag", "Halvor"]

    def test_the_handed_in_tag_reaches_the_socket(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("UserLogin")
        preambles = [entry for entry in self.server.received()["game"] if "preamble" in entry]
        self.assertEqual(1, len(preambles))
        self.assertTrue(preambles[0]["preamble"].startswith("GET / HTTP/1.1"), preambles[0])
        self.assertEqual([], self.server.web_requests("/web/GetIOSServerInfo.do"))
        self.assertWireClean()


class ServerCloseTest(RoomSocketTestCase):
    def test_a_closed_connection_returns_to_the_login_screen(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("GetChairStatusData")
        self.server.close_connection()
        self.assertNotice(REFUSED, "prompt")
        self.client.run(100)
        self.assertIsNotNone(self.client.dump().find("loginInUI"))


class LoggedInElsewhereTest(RoomSocketTestCase):
    def close_after_a_notice(self, other_account: bool, shown: str, not_shown: str) -> None:
        self.choose_voice_room_one()
        self.server.wait_for_message("GetChairStatusData")
        user_id = int(self._alice_id()) + (1 if other_account else 0)
        self.server.send("YiDiLoginMsg", [("userId", str(user_id))])
        self.client.run(100)
        self.server.close_connection()
        self.assertNotice(shown, "prompt")
        self.client.run(100)
        self.assertIsNotNone(self.client.dump().find("loginInUI"))
        self.assertEqual([], [notice for notice in self.client.notices() if not_shown in notice.text])

    def test_a_notice_for_the_own_account_explains_the_close(self):
        self.close_after_a_notice(False, LOGGED_IN_ELSEWHERE, REFUSED)

    def test_a_notice_for_another_account_changes_nothing(self):
        self.close_after_a_notice(True, REFUSED, LOGGED_IN_ELSEWHERE)


class SilentLobbyTest(RoomSocketTestCase):
    # A game server that logs the player in and never sends the table catalogue.
    scenario = {"game": {"lobby": False}}

    def test_a_catalogue_that_never_comes_ends_on_a_usable_room_screen(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("GetChairStatusData")
        self.client.advance(15000)
        self.assertNotice("获取游戏数据失败,请重新进入房间。", "prompt")
        self.client.run(100)
        self.assertEqual([False], [connection["open"] for connection in self.server.connections()])
        # Once the prompt has gone, the room button works again and leads to a new lobby on a
        # new connection.
        self.client.advance(4000)
        self.client.tap("select1Btn")
        for _ in range(50):
            if len(self.server.game_messages("GetChairStatusData")) == 2:
                break
            self.client.run(100)
        self.assertEqual(2, len(self.server.game_messages("GetChairStatusData")))
        self.assertEqual([False, True], [connection["open"] for connection in self.server.connections()])


class SilentServerTest(RoomSocketTestCase):
    scenario = {"game": {"autoLogin": False, "steps": [{"expect": "NeverSent"}]}}

    def test_a_login_that_is_never_answered_times_out(self):
        self.choose_voice_room_one()
        self.server.wait_for_message("UserLogin")
        self.client.advance(30000)
        self.assertNotice(REFUSED, "prompt")
        self.assertIsNotNone(self.client.dump().find("loginInUI"))


class FullRoomTest(RoomSocketTestCase):
    scenario = {"web": {"occupancy": {"zado1": 1200, "zado2": 3}}}

    def test_a_full_room_is_refused_on_the_room_screen(self):
        self.choose_voice_room_one()
        self.assertNotice("房间人数已满。请您稍后再尝试。", "prompt")
        self.assertEqual([], self.server.game_messages("UserLogin"))
        self.assertIsNotNone(self.client.dump().find("select1Btn"))


if __name__ == "__main__":
    unittest.main()
