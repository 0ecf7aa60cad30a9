"""Every web request of the login road, posted over HTTP, and its reply."""

from __future__ import annotations

from pathlib import Path

from zadoserver import xmldoc
from zadoserver.app import DEFAULT_DATA, Options, Servers
from zadoserver.catalogue import Catalogue

from .support import ServerTestCase, envelope

CLIENT = [("gameName", "Zado"), ("clientType", "android"), ("gameVersion", "1.20")]


def values(element: xmldoc.Element) -> dict[str, str]:
    return {child.name: child.value for child in element.elements}


def list_groups(root: xmldoc.Element) -> list[tuple[str, list[str]]]:
    """The list walk: groups whose first child "c0" names them, "c1" items."""
    groups = []
    for group in root.elements:
        children = group.elements
        if children and children[0].name == "c0":
            groups.append((children[0].value, [item.value for item in children if item.name == "c1"]))
    return groups


class WebTestCase(ServerTestCase):
    def call(self, path: str, group: str, fields: list[tuple[str, str]], cdata: tuple[str, ...] = ()) -> xmldoc.Element:
        status, text = self.post(path, envelope(group, fields, cdata))
        self.assertEqual(200, status, text)
        return xmldoc.parse(text).root

    def web_login(self, name: str, password: str, version: str = "1.20") -> xmldoc.Element:
        fields = [("userName", name), ("passWord", password)] + CLIENT[:2] + [("gameVersion", version)]
        return self.call("/web/CheckUser.do", "login", fields)

    def last_problems(self) -> list[str]:
        return self.received("web")[-1]["problems"]


class ServiceInfoTest(WebTestCase):
    scenario = {"web": {"serviceInfo": {"requestURL": "Halvor"}}}

    def test_hands_out_this_server_and_the_scenario_request_tag(self):
        root = self.call("/web/GetIOSServerInfo.do", "register", CLIENT)
        self.assertEqual({"serveUrl": self.base, "requestURL": "Halvor", "CDNUrl": self.base}, values(root.elements[0]))
        self.assertEqual([], self.last_problems())


class WebLoginTest(WebTestCase):
    def test_accepted_login_carries_one_row_per_room_pointing_at_the_game_socket(self):
        root = self.web_login("alice", "alice123")
        self.assertEqual("true", root.attributes["loginSuccess"])
        self.assertEqual("1.20", root.attributes["downVersion"])
        self.assertEqual("-1", root.attributes["registerFigure"])
        rows = [values(row) for row in root.elements]
        self.assertEqual([("ZadoGameMobile", "1"), ("ZadoGameTextMobile", "2"), ("ZadoGameMobile", "3"),
                          ("ZadoGameTextMobile", "4"), ("ZadoGameTextMobile", "5")],
                         [(row["gameType"], row["gameRoomId"]) for row in rows])
        game_port = str(self.servers.game.port)
        for row in rows:
            self.assertEqual(("127.0.0.1", game_port, self.base), (row["gameSocketIp"], row["gameSocketPort"], row["gameWebUrl"]))
        self.assertEqual("2", rows[0]["openYuYinCount"])

    def test_outcomes_by_account(self):
        cases = [
            # name, password, attributes expected on the reply's root
            ("newbie", "newbie123", {"loginSuccess": "true", "registerFigure": "0"}),
            ("newgirl", "newgirl123", {"loginSuccess": "true", "registerFigure": "2"}),
            ("locked", "locked123", {"loginSuccess": "false", "lockuser": "true"}),
            ("alice", "wrong", {"loginSuccess": "false", "lockuser": "false"}),
            ("nobody", "x", {"loginSuccess": "false", "lockuser": "false"}),
            ("oldclient", "oldclient123", {"loginSuccess": "true", "downVersion": "9.99",
                                           "downUrl": "http://127.0.0.1/zado-9.99.apk"}),
            ("张三", "zhangsan1", {"loginSuccess": "true", "registerFigure": "-1"}),
        ]
        for name, password, expected in cases:
            with self.subTest(name=name):
                root = self.web_login(name, password)
                self.assertEqual(expected, {key: root.attributes.get(key) for key in expected})
                self.assertEqual(expected["loginSuccess"] == "true", bool(root.elements))

    def test_version_follows_the_client_unless_the_account_pins_one(self):
        self.assertEqual("1.14", self.web_login("alice", "alice123", "1.14").attributes["downVersion"])


class RoomsFromScenarioTest(WebTestCase):
    scenario = {"web": {"rooms": [{"gameType": "ZadoGameMobile", "gameRoomId": 1, "openYuYinCount": 1,
                                   "gameSocketPort": 1}]}}

    def test_scenario_rooms_replace_the_defaults(self):
        rows = [values(row) for row in self.web_login("alice", "alice123").elements]
        self.assertEqual(1, len(rows))
        self.assertEqual(("1", "1"), (rows[0]["openYuYinCount"], rows[0]["gameSocketPort"]))


class MediaServerTest(WebTestCase):
    scenario = {"web": {"mediaServer": "10.0.0.9:1940", "mediaProject": "killerVoice"}}

    def media_of_rows(self) -> set[tuple[str, str]]:
        rows = [values(row) for row in self.web_login("alice", "alice123").elements]
        return {(row["gameFMSUrl"], row["gameFMSProjectName"]) for row in rows}

    def test_every_room_row_names_the_scenario_media_server_and_application(self):
        self.assertEqual({("10.0.0.9:1940", "killerVoice")}, self.media_of_rows())

    def test_without_a_scenario_the_rows_name_this_host_and_the_default_application(self):
        self.start_servers(None)
        self.assertEqual({("127.0.0.1", "zado")}, self.media_of_rows())

    def test_the_command_line_media_server_wins_over_the_scenario(self):
        path = Path(self.scenario_dir.name) / "scenario.json"
        self.servers = Servers(Options(scenario=path, media_server="127.0.0.1:41935",
                                       media_project="zadoProject")).start()
        self.addCleanup(self.servers.stop)
        self.base = f"http://127.0.0.1:{self.servers.web.port}"
        self.assertEqual({("127.0.0.1:41935", "zadoProject")}, self.media_of_rows())


class RegistrationTest(WebTestCase):
    def register(self, name: str, password: str = "secret1", sex: str = "3") -> str:
        fields = [("userName", name), ("passWord", password), ("sex", sex), ("email", ""),
                  ("realName", "王五"), ("cardNum", "110101")]
        return self.call("/web/member/SaveRegisterUserIOS.do", "register", fields).attributes["loginSuccess"]

    def test_refusals(self):
        cases = [("", "secret1", "eNoName"), ("a,b", "secret1", "eErroName"), ("admin", "secret1", "eUnuseableName"),
                 ("carol", "", "eNoPassWord"), ("alice", "secret1", "eHaveName")]
        for name, password, code in cases:
            with self.subTest(name=name, password=password):
                self.assertEqual(code, self.register(name, password))

    def test_a_registered_account_logs_in_without_a_figure(self):
        self.assertEqual("success", self.register("李四", sex="2"))
        self.assertEqual("eHaveName", self.register("李四"))
        root = self.web_login("李四", "secret1")
        self.assertEqual(("true", "2"), (root.attributes["loginSuccess"], root.attributes["registerFigure"]))


class FastRegistrationTest(WebTestCase):
    def test_registering_again_too_soon_is_refused(self):
        self.servers.accounts.settings.registerIntervalMs = 60000
        fields = [("sex", "3"), ("email", ""), ("realName", ""), ("cardNum", "")]
        codes = [self.call("/web/member/SaveRegisterUserIOS.do", "register",
                           [("userName", name), ("passWord", "secret1")] + fields).attributes["loginSuccess"]
                 for name in ("dave", "erin")]
        self.assertEqual(["success", "eFastRegister"], codes)


class FirstFigureTest(WebTestCase):
    def test_both_forms_save_the_figure_for_the_next_login(self):
        cases = [
            ("/web/ZadoGame/RegisterFigureIOS.do", "newgirl", "newgirl123", [("c", "1"), ("d", "1_2_0_4_1_3_13")]),
            ("/web/ZadoGame/RegisterFigure.do", "newbie", "newbie123", [("c", "0_1_1_1_1_1_7")]),
        ]
        for path, name, password, figure in cases:
            with self.subTest(path=path):
                root = self.call(path, "login", [("a", name), ("b", password)] + figure)
                self.assertEqual(("root", {"flg": "0"}), (root.name, values(root)))
                self.assertEqual("-1", self.web_login(name, password).attributes["registerFigure"])
        figure = self.servers.accounts.find("newgirl").figure
        self.assertEqual([1, 2, 0, 4, 1, 3, 13], [figure[i] for i in (0, 1, 2, 3, 4, 5, 11)])

    def test_not_saved(self):
        cases = [("newbie", "wrong", "0_1_1_1_1_1_7"), ("newbie", "newbie123", "0_1_1"),
                 ("newbie", "newbie123", "0_1_x_1_1_1_7"), ("newbie", "newbie123", "2_1_1_1_1_1_7")]
        for name, password, figure in cases:
            with self.subTest(figure=figure, password=password):
                root = self.call("/web/ZadoGame/RegisterFigure.do", "login", [("a", name), ("b", password), ("c", figure)])
                self.assertEqual({"flg": "1"}, values(root))
        self.assertEqual("0", self.web_login("newbie", "newbie123").attributes["registerFigure"])


class UnreadRepliesTest(WebTestCase):
    def test_props_check_and_hall_login_are_answered(self):
        account = [("userName", "alice"), ("passWord", "alice123")]
        self.assertEqual({"flg": "0"}, values(self.call("/web/CheckIOSUserZadoDaoJu.do", "login", account + CLIENT)))
        self.assertEqual({"flg": "0"}, values(self.call("/web/DORLZadoGameHall.do", "login", account,
                                                        cdata=("userName", "passWord"))))
        self.assertEqual([], self.last_problems())

    def test_hall_login_wants_its_fields_as_cdata(self):
        self.call("/web/DORLZadoGameHall.do", "login", [("userName", "alice"), ("passWord", "alice123")])
        self.assertEqual(["field <userName> is written as text, expected CDATA",
                          "field <passWord> is written as text, expected CDATA"], self.last_problems())


class ResourcesAndCatalogueTest(WebTestCase):
    scenario = {"web": {"resources": {"version": "5", "clear": ["RenWuSImg_3.jpg", "WuPin_prop2.png"],
                                      "yiFu": ["YiFu0RW12"], "taoZhuang": ["TaoZhuang1RW3", "TaoZhuang0RW9"]}}}

    def resource_version(self, check_version: str) -> xmldoc.Element:
        return self.call("/web/GetZadoRenWuUpdateResourceInfo.do", "login", [("checkVersion", check_version)])

    def test_an_old_version_is_told_what_to_clear(self):
        root = self.resource_version("0")
        info = root.elements[0]
        self.assertEqual(("info", ["RenWuSImg_3.jpg", "WuPin_prop2.png"]), (info.name, [c.value for c in info.elements]))
        catalogue = Catalogue.load(DEFAULT_DATA / "catalogue.json")
        self.assertEqual({"maxCheckVersion": "5", "checkRenWuVersion": catalogue.version,
                          "updateRenWuJspCount": str(catalogue.page_count)},
                         {k: v for k, v in values(root).items() if k in ("maxCheckVersion", "checkRenWuVersion", "updateRenWuJspCount")})
        self.assertEqual([("YiFu", ["YiFu0RW12"]), ("TaoZhuang", ["TaoZhuang1RW3", "TaoZhuang0RW9"])], list_groups(root))

    def test_the_current_version_clears_nothing(self):
        self.assertNotIn("info", [element.name for element in self.resource_version("5").elements])

    def test_following_next_pages_yields_the_whole_catalogue(self):
        catalogue = Catalogue.load(DEFAULT_DATA / "catalogue.json")
        lists: dict[str, list[str]] = {}
        num, pages = "", 0
        while num is not None:
            groups = list_groups(self.call("/web/GetZadoRenWuIOS.do", "login", [("num", num)]))
            pages += 1
            num = None
            for name, items in groups:
                if name == "next":
                    num = items[-1]
                else:
                    lists.setdefault(name, []).extend(items)
        self.assertEqual(catalogue.page_count, pages)
        self.assertGreater(pages, 1)
        self.assertEqual({name: rows for name, rows in catalogue.lists.items() if rows}, lists)

    def test_a_page_past_the_end_is_an_empty_root(self):
        self.assertEqual([], self.call("/web/GetZadoRenWuIOS.do", "login", [("num", "99")]).elements)


class OccupancyTest(WebTestCase):
    scenario = {"web": {"occupancy": {"zado1": 1200, "zado2": 5, "zado3": 1199}}}

    def test_both_paths_report_the_scenario_counts(self):
        for path in ("/web/ZadoGame/GetAllInfor.do", "/web/HalvorZadoGetAllInforMobile.do"):
            with self.subTest(path=path):
                root = self.call(path, "Zado", [("userName", "alice")])
                self.assertEqual({"zado1": "1200", "zado2": "5", "zado3": "1199"}, values(root.elements[0]))


class PersonalInfoTest(WebTestCase):
    def test_the_account_record_with_money_in_hundredths(self):
        root = self.call("/web/ZadoGame/PersonalInfo.do", "login", [("a", "alice"), ("b", "alice123")])
        got = values(root)
        self.assertEqual("root", root.name)
        self.assertEqual({"flg": "0", "Uid": "10001", "Money": "150000", "Silvercoin": "25.5", "Yuanxing": "1",
                          "Taozhuang": "13", "Beijing": "3", "win": "12", "lose": "4", "Crown": "-1", "Petid": "7",
                          "Putonclothing": "Body_46,HairAcss_1_12"}, {key: got[key] for key in ("flg", "Uid", "Money", "Silvercoin",
                          "Yuanxing", "Taozhuang", "Beijing", "win", "lose", "Crown", "Petid", "Putonclothing")})
        self.assertEqual(27, len(got))

    def test_wrong_password(self):
        root = self.call("/web/ZadoGame/PersonalInfo.do", "login", [("a", "alice"), ("b", "x")])
        self.assertEqual({"flg": "1"}, values(root))


class EnvelopeChecksTest(WebTestCase):
    def test_departures_from_the_envelope_are_recorded(self):
        good = envelope("login", [("checkVersion", "0")])
        cases = [
            (good.replace("login", "Login"), "text/xml", "group is <Login>, expected <login>"),
            ('<?xml version="1.0"?>' + good, "text/xml", "the document has an XML declaration"),
            (good, "application/xml", "content type is 'application/xml', expected 'text/xml'"),
            (good.replace("<checkVersion>0", "<checkVersion> 0"), "text/xml",
             "field <checkVersion> is sent with white space at its ends"),
            (good.replace("ROOT", "root"), "text/xml", "root is <root>, expected <ROOT>"),
            (envelope("login", [("num", "0")]), "text/xml", "fields are ['num'], expected ['checkVersion']"),
        ]
        for body, content_type, problem in cases:
            with self.subTest(problem=problem):
                status, _ = self.post("/web/GetZadoRenWuUpdateResourceInfo.do", body, content_type)
                self.assertEqual(200, status)
                self.assertEqual([problem], self.last_problems())

    def test_layout_white_space_and_cdata_values_are_accepted(self):
        body = "<ROOT>\n  <login>\n    <checkVersion><![CDATA[ 0 ]]></checkVersion>\n  </login>\n</ROOT>"
        self.assertEqual(200, self.post("/web/GetZadoRenWuUpdateResourceInfo.do", body)[0])
        self.assertEqual([], self.last_problems())
        self.assertEqual([["checkVersion", " 0 "]], self.received("web")[-1]["fields"])

    def test_unknown_paths_and_broken_bodies_are_refused_and_recorded(self):
        self.assertEqual(404, self.post("/web/NoSuch.do", "<ROOT/>")[0])
        self.assertEqual(400, self.post("/web/CheckUser.do", "<ROOT><login>")[0])
        self.assertEqual([404, 400], [entry["status"] for entry in self.received("web")])


class ContentTest(WebTestCase):
    def test_fixture_files_are_served_and_nothing_else(self):
        status, body = self.get("/web/resources/images/RenWuBImg/3.png")
        self.assertEqual((200, (DEFAULT_DATA / "images/RenWuBImg/3.png").read_bytes()), (status, body))
        for path in ("RenWuBImg/4.png", "../catalogue.json", "%2e%2e/catalogue.json", ""):
            with self.subTest(path=path):
                self.assertEqual(404, self.get("/web/resources/images/" + path)[0])
        self.assertEqual([200, 404, 404, 404, 404], [entry["status"] for entry in self.received("web")])

    def test_the_content_folder_is_served_after_the_fixtures(self):
        content = Path(self.scenario_dir.name) / "content"
        (content / "RenWuBImg").mkdir(parents=True)
        (content / "RenWuBImg" / "3.png").write_bytes(b"generated 3")
        (content / "RenWuBImg" / "4.png").write_bytes(b"generated 4")
        (Path(self.scenario_dir.name) / "secret").write_bytes(b"outside")
        self.servers = Servers(Options(content=content)).start()
        self.addCleanup(self.servers.stop)
        self.base = f"http://127.0.0.1:{self.servers.web.port}"
        self.assertEqual((DEFAULT_DATA / "images/RenWuBImg/3.png").read_bytes(),
                         self.get("/web/resources/images/RenWuBImg/3.png")[1])
        self.assertEqual((200, b"generated 4"), self.get("/web/resources/images/RenWuBImg/4.png"))
        self.assertEqual(404, self.get("/web/resources/images/../secret")[0])
        self.assertEqual(404, self.get("/web/resources/images/%2e%2e/secret")[0])
