"""Logging in from the login screen: the web login's outcomes, the first figure and the sync."""

from __future__ import annotations

import unittest

from harness import E2ETestCase


SERVICE_INFO_PATH = "/web/GetIOSServerInfo.do"
CHECK_USER_PATH = "/web/CheckUser.do"


class LoginTestCase(E2ETestCase):
    def assertReachedOccupancy(self) -> None:
        self.server.wait_for_request("/web/ZadoGame/GetAllInfor.do")
        self.client.run(300)
        self.assertIsNone(self.client.dump().find("loginInUI"))


class LoginOutcomesTest(LoginTestCase):
    def test_the_login_screen_shows_first(self):
        screen = self.client.dump()
        for name in ("loginInUI", "userName", "passwd", "loginBtn", "registerBtn", "savePassSelBtn"):
            self.assertIsNotNone(screen.find(name), name)

    def test_a_known_account_reaches_the_rooms(self):
        self.log_in("alice", "alice123")
        self.assertReachedOccupancy()
        paths = [request["path"] for request in self.server.web_requests()]
        # Without the content-server address and the request tag the login asks for them first.
        self.assertEqual([SERVICE_INFO_PATH, CHECK_USER_PATH], paths[:2])
        self.assertEqual("1.14", dict(self.server.web_requests(CHECK_USER_PATH)[0]["fields"])["gameVersion"])
        for path in ("/web/GetZadoRenWuUpdateResourceInfo.do", "/web/GetZadoRenWuIOS.do",
                     "/web/CheckIOSUserZadoDaoJu.do", "/web/DORLZadoGameHall.do"):
            self.assertIn(path, paths)
        self.assertWireClean()

    def test_a_wrong_password_is_refused(self):
        self.log_in("alice", "wrong-password")
        self.assertNotice("正在连接服务器,请稍等", "system")
        self.assertNotice("账号或密码错误!", "prompt")
        self.client.wait_notice("正在连接服务器,请稍等", change="removed")
        self.assertIsNotNone(self.client.dump().find("loginInUI"))
        self.assertEqual([], [notice for notice in self.client.notices() if "wrong-password" in notice.text])

    def test_an_old_client_gets_the_update_notice(self):
        self.log_in("oldclient", "oldclient123")
        notice = self.assertNotice("客户端版本过低，无法正常登陆游戏!", "update")
        self.assertIn("点击下载新版本", notice.text)
        # The notice has no close control: it stays.
        self.assertShows("点击下载新版本")


class HostedStartTest(LoginTestCase):
    client_arguments = ["--cdn", "{web_url}", "--request-tag", "Zado", "--game-version", "1.14.2"]

    def test_handed_in_addresses_and_tag_skip_the_service_info(self):
        self.log_in("alice", "alice123")
        self.assertReachedOccupancy()
        self.assertEqual([], self.server.web_requests(SERVICE_INFO_PATH))
        self.assertEqual("1.14.2", dict(self.server.web_requests(CHECK_USER_PATH)[0]["fields"])["gameVersion"])
        self.assertWireClean()


class HostedStartWithoutTagTest(LoginTestCase):
    client_arguments = ["--cdn", "{web_url}"]

    def test_a_missing_tag_still_asks_for_the_service_info(self):
        self.log_in("alice", "alice123")
        self.assertReachedOccupancy()
        paths = [request["path"] for request in self.server.web_requests()]
        self.assertEqual([SERVICE_INFO_PATH, CHECK_USER_PATH], paths[:2])


class FirstFigureTest(LoginTestCase):
    def test_an_account_without_a_figure_chooses_one_first(self):
        self.log_in("newbie", "newbie123")
        self.server.wait_for_request("/web/GetZadoRenWuIOS.do")
        self.client.run(500)
        self.assertIsNotNone(self.client.dump().find("registerFigureUI"))
        self.client.tap("faXingRightBtn")
        self.client.tap("submitBtn")
        saved = self.server.wait_for_request("/web/ZadoGame/RegisterFigure.do")
        self.assertEqual("newbie", dict(saved["fields"])["a"])
        self.assertReachedOccupancy()
        self.assertIsNone(self.client.dump().find("registerFigureUI"))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
