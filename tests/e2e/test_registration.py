"""Registering an own account through the form over the login screen, against the web service."""

from __future__ import annotations

import unittest

from harness import E2ETestCase

REGISTER_PATH = "/web/member/SaveRegisterUserIOS.do"
# The prompt closes itself after 4000 ms.
PROMPT_TIMEOUT = 6.0


class RegistrationTest(E2ETestCase):
    def fill_form(self, name: str, password: str) -> None:
        self.client.tap("registerBtn")
        self.assertIsNotNone(self.client.dump().find("zhuceBtn"))
        for field, text in (("userName", name), ("passWord", password), ("passWordCheck", password),
                            ("realName", "张三"), ("cardNum", "110101199001011234")):
            self.client.tap_and_type(field, text)
        self.client.tap("zhuceBtn")

    def test_a_new_account_is_registered_then_logs_in(self):
        self.fill_form("newplayer", "secret99")
        self.assertNotice("注册成功，点击登录进入游戏。", "prompt")
        request = self.server.wait_for_request(REGISTER_PATH)
        self.assertEqual([("userName", "newplayer"), ("passWord", "secret99"), ("sex", "3"), ("email", ""),
                          ("realName", "张三"), ("cardNum", "110101199001011234")],
                         [tuple(pair) for pair in request["fields"]])
        # The form is gone and the login screen holds the new account: once the prompt has
        # closed itself, one tap logs in.
        screen = self.client.dump()
        self.assertIsNone(screen.find("zhuceBtn"))
        self.assertEqual("newplayer", screen.find("userName").text)
        self.client.wait_notice("注册成功", change="removed", timeout=PROMPT_TIMEOUT)
        self.client.tap("loginBtn")
        login = self.server.wait_for_request("/web/CheckUser.do")
        self.assertEqual({"userName": "newplayer", "passWord": "secret99"},
                         {name: value for name, value in login["fields"] if name in ("userName", "passWord")})
        self.server.wait_for_request("/web/GetZadoRenWuIOS.do")
        self.assertWireClean()

    def test_a_taken_name_is_refused_with_its_prompt(self):
        self.fill_form("alice", "secret99")
        self.assertNotice("账号已经存在！", "prompt")
        self.assertEqual(1, len(self.server.web_requests(REGISTER_PATH)))
        # The form stays for another try; nothing logged in.
        self.assertIsNotNone(self.client.dump().find("zhuceBtn"))
        self.assertEqual([], self.server.web_requests("/web/CheckUser.do"))
        self.assertWireClean()


if __name__ == "__main__":
    unittest.main()
