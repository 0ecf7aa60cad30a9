"""The channel editions from the command line: each starts with its scripted channel utility
handed in, logs in through it, creates the game account through the nickname form and reaches
the web login with that account."""

from __future__ import annotations

import unittest

from harness import E2ETestCase

REGISTER_PATH = "/web/member/SaveRegisterUserIOS.do"
CHECK_USER_PATH = "/web/CheckUser.do"


class ChannelEditionTestCase(E2ETestCase):
    edition = ""
    # The button of the edition's login screen that starts the channel login, if it waits for one.
    login_button: str | None = None

    @classmethod
    def setUpClass(cls):
        cls.client_arguments = ["--edition", cls.edition]

    def create_account(self, nickname: str) -> dict:
        """Starts the channel login, answers the nickname form; the web login that follows."""
        if self.login_button is not None:
            self.client.tap(self.login_button)
        self.assertNotice("正在连接服务器,请稍等", "system")
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("zhuceBtn"), "the nickname form is shown")
        self.client.tap_and_type("nickname", nickname)
        self.client.tap("zhuceBtn")
        return self.server.wait_for_request(CHECK_USER_PATH)

    def assertLoggedInAsCreated(self, nickname: str, login: dict) -> None:
        created = dict(self.server.wait_for_request(REGISTER_PATH)["fields"])
        # The nickname form starts on female.
        self.assertEqual((nickname, "2"), (created["userName"], created["sex"]))
        sent = dict(login["fields"])
        self.assertEqual((created["userName"], created["passWord"]), (sent["userName"], sent["passWord"]))
        self.client.run(300)
        self.assertIsNone(self.client.dump().find("zhuceBtn"), "the nickname form is taken away")
        self.assertWireClean()


class OstrelEditionTest(ChannelEditionTestCase):
    edition = "ostrel"
    login_button = "loginBtn"

    def test_the_login_screen_waits_for_its_button(self):
        screen = self.client.dump()
        self.assertIsNotNone(screen.find("loginBtn"))
        for own_account_view in ("loginInUI", "registerBtn", "userName", "savePassToggle"):
            self.assertIsNone(screen.find(own_account_view), own_account_view)
        self.client.run(300)
        self.assertEqual([], self.server.web_requests())

    def test_the_nickname_form_creates_the_account_that_logs_in(self):
        login = self.create_account("ostrelfan")
        self.assertLoggedInAsCreated("ostrelfan", login)
        # The account has no figure yet: the first-figure screen follows the sync.
        self.server.wait_for_request("/web/GetZadoRenWuIOS.do")


class PalvexEditionTest(ChannelEditionTestCase):
    edition = "palvex"
    login_button = "kiboBtn"

    def test_the_sorna_button_also_starts_the_login(self):
        self.client.tap("sornaBtn")
        self.assertNotice("正在连接服务器,请稍等", "system")
        self.client.run(300)
        self.assertIsNotNone(self.client.dump().find("zhuceBtn"))

    def test_the_account_logs_in_and_asks_the_palvex_occupancy(self):
        login = self.create_account("palfan")
        self.assertLoggedInAsCreated("palfan", login)
        self.server.wait_for_request("/web/GetZadoRenWuIOS.do")
        self.client.run(500)
        self.client.tap("submitBtn")
        self.server.wait_for_request("/web/HalvorZadoGetAllInforMobile.do")
        self.assertEqual([], self.server.web_requests("/web/ZadoGame/GetAllInfor.do"))


class FenwaEditionTest(ChannelEditionTestCase):
    # Its utility is not ready at the hand-in: the login starts once it reports ready.
    edition = "fenwassvs"

    def test_the_login_starts_when_the_utility_is_ready(self):
        self.assertLoggedInAsCreated("fenwafan", self.create_account("fenwafan"))


class RundoEditionTest(ChannelEditionTestCase):
    # The login starts at the hand-in.
    edition = "rundo"

    def test_the_login_starts_at_the_hand_in(self):
        self.assertLoggedInAsCreated("rundofan", self.create_account("rundofan"))


class JyEditionTest(ChannelEditionTestCase):
    edition = "jy"
    login_button = "loginBtn"

    def test_the_login_waits_for_the_button(self):
        self.client.run(300)
        self.assertEqual([], self.server.web_requests())
        self.assertLoggedInAsCreated("jyfan", self.create_account("jyfan"))


if __name__ == "__main__":
    unittest.main()
