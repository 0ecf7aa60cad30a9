"""Logging in from the login screen: the web login's outcomes, the first figure and the sync."""

from __future__ import annotations

import unittest

from harness import E2ETestCase


class LoginTestCase(E2ETestCase):
    def log_in(self, name: str, password: str) -> None:
        # The launcher-path screen's fields open the pop-up editor.
        self.client.tap("userName")
        self.client.type_text(name, "userNameInput")
        self.client.type_text(password, "passwdInput")
        self.client.tap("loginTextBackdrop")
        self.client.tap("loginBtn")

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
        self.assertEqual(["/web/GetIOSServerInfo.do", "/web/CheckUser.do"], paths[:2])
        for path in ("/web/GetZadoRenWuUpdateResourceInfo.do", "/web/GetZadoRenWuIOS.do",
                     "/web/CheckIOSUserZadoDaoJu.do", "/web/DORLZadoGameHall.do"):
            self.assertIn(path, paths)
        self.assertWireClean()

    def test_a_wrong_password_is_refused(self):
        self.log_in("alice", "wrong-password")
        self.assertShows("账号或密码错误!")
        self.assertIsNotNone(self.client.dump().find("loginInUI"))

    def test_an_old_client_gets_the_update_notice(self):
        self.log_in("oldclient", "oldclient123")
        self.assertShows("客户端版本过低，无法正常登陆游戏!")
        self.assertShows("点击下载新版本")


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
