"""Whole games played by the judge against fake clients on a manual clock."""

from __future__ import annotations

import threading
import unittest

from zadoserver.clocks import ManualClock, TimerClock
from zadoserver.gameplan import GamePlan
from zadoserver.judge import Judge, JudgeError, TablePlayer, start_judge

from .judge_support import SCENARIOS, TABLE_ID, FakeClient, TableRun, parse_server_message

WHOLE_GAMES = [
    # scenario, variant, seats held by clients
    ("game-voice-4.json", "voice", [0, 1]),
    ("game-voice-8.json", "voice", [0, 2, 5]),
    ("game-voice-16.json", "voice", [3, 4, 8, 9]),
    ("game-text-8.json", "text", [0, 1, 4]),
]


def cards_in(snapshot: list[str]) -> list[str]:
    """The card of each dealt seat as a snapshot shows it."""
    return [record.split(",")[1] for record in snapshot[17:33] if record]


def plain_plan(seats: list[str], **more) -> GamePlan:
    return GamePlan.from_json({"seats": seats, "result": "good", **more})


class WholeGameTest(unittest.TestCase):
    def test_every_scenario_ends_with_its_winner_and_each_client_learns_it(self):
        for name, variant, seats in WHOLE_GAMES:
            with self.subTest(name):
                run = TableRun.of_scenario(name, variant, seats)
                run.play()
                plan, judge = run.plan, run.judge
                self.assertEqual((plan.result, [], []), (judge.result, judge.problems, judge.refusals))
                reveal = ",".join(f"{seat}:{seat_plan.role}" for seat, seat_plan in enumerate(plan.seats))
                for seat, client in run.clients.items():
                    kinds = client.kinds()
                    self.assertEqual(["ServerGameStart", "STPlayerInfo"], kinds[:2])
                    self.assertEqual("ServerGameOver", kinds[-1])
                    self.assertEqual([reveal], [values[1] for values in client.values_of("ShowPlayerShenFenInfo")])
                    killer = plan.seats[seat].role == "1"
                    won = killer == (plan.result == "killers")
                    (result,) = client.values_of("ServerGameResultMess")
                    self.assertEqual(client.user_id, result[1])
                    self.assertTrue(result[2].endswith("您赢了！" if won else "您输了。"), result[2])
                    (over,) = client.values_of("ServerGameOver")
                    self.assertEqual(client.user_id, over[1 + seat])
                    self.assertEqual((str(int(won)), str(int(not won))), (over[17 + seat], over[33 + seat]))
                    self.assertEqual(plan.seats[seat].role, over[66 + seat])
                self.assertNotIn("STPlayerInfo", run.spectator.kinds())
                self.assertNotIn("ServerTanChuMess", run.spectator.kinds())

    def test_the_four_seat_game_reaches_the_killer_in_this_order(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0, 1])
        run.play()
        start = ["ServerGameStart", "STPlayerInfo", "JingShaMinCountMess", "ServerFaGuanMess"]
        night = ["ServerGameState", "ServerFaGuanMess", "ServerHeiTianSync", "ServerBaoFeiSyncId",
                 "ServerTanChuMess", "ServerZevEduPiao"]
        dawn = ["InjectInfo", "ServerGameState", "BackWanJiaGameState", "ServerFaGuanMess", "ServerFaGuanMess", "STPlayerInfo",
                "JingShaMinCountMess", "ServerYiYan", "ServerOverSay"]
        speeches = ["ServerBaiTianFaYan", "ServerOverSay"] * 2 + ["ServerBaiTianFaYan", "ServerChat", "ServerOverSay"]
        vote = ["ServerFaGuanMess", "ServerTouPiaoTimeSync", "ServerFaGuanMess", "ServerTanChuMess",
                "ServerFaGuanMess", "ServerFaGuanMess", "ServerFaGuanMess", "ServerFaGuanMess", "STPlayerInfo",
                "JingShaMinCountMess"]
        end = ["ServerFaGuanMess", "ShowPlayerShenFenInfo", "ServerGameResultMess", "ServerGameOver"]
        self.assertEqual(start + night + dawn + speeches + vote + end, run.clients[0].kinds())
        self.assertEqual(["游戏已经开始30秒后进入天黑", "天黑请闭眼，卧底和侦探都出来行动吧", "天亮了，请睁眼",
                          "3号玩家被击倒了", "发言结束，请开始投票", "4号投给了1号，1号现有1票",
                          "1号投给了2号，2号现有1票", "2号投给了1号，1号现有2票", "投票结束：1号2票、2号1票",
                          "1号玩家被公投出局", "侦探和平民胜利"], run.spectator.judge_texts())
        self.assertEqual([["0", "2"]], [values[1:3] for values in run.clients[0].values_of("ServerZevEduPiao")])
        # The detectives' check of seat 0 tells the detective its card.
        self.assertEqual([["0", "1"]], [values[1:3] for values in run.clients[1].values_of("ServerChaRenChairCard")])

    def test_each_client_sees_its_own_card_and_its_team_mates_only(self):
        run = TableRun.of_scenario("game-voice-8.json", "voice", [0, 2, 5], playing=False)
        first = {seat: cards_in(client.values_of("STPlayerInfo")[0]) for seat, client in run.clients.items()}
        hidden = ["-1"] * 8
        self.assertEqual(["1", "1"] + hidden[2:], first[0])
        self.assertEqual(hidden[:2] + ["2", "2"] + hidden[4:], first[2])
        self.assertEqual(hidden[:5] + ["0"] + hidden[6:], first[5])
        snapshot = run.clients[0].values_of("STPlayerInfo")[0]
        self.assertEqual(["watcher", "0", "1", "0", "", "-1"], snapshot[33:39])

    def test_night_tokens_are_one_per_seat_in_play_and_the_sniper_shoots_once(self):
        run = TableRun.of_scenario("game-voice-16.json", "voice", [3, 4, 8, 9])
        run.play()
        first, second = run.spectator.values_of("ServerHeiTianSync")
        self.assertEqual(16, len(set(first[1:17])))
        # Seats 1 and 3 are out by the second night, seat 0 by the first vote.
        self.assertEqual([0, 1, 3], [seat for seat in range(16) if second[1 + seat] == ""])
        self.assertEqual(["0", "1"], [first[17], second[17]])
        # The doctor injects the killers' target, who stays in; the sniper's shot takes seat 1.
        self.assertEqual(["10", "8"], [values[1] for values in run.spectator.values_of("InjectInfo")])
        self.assertIn("2号玩家被击倒了", run.spectator.judge_texts())
        self.assertIn("4号玩家暴卧底", run.spectator.judge_texts())
        self.assertEqual(["暴匪成功"], run.clients[3].pop_ups())
        self.assertEqual(["扎针成功", "投票成功"] * 2, run.clients[8].pop_ups())

    def test_the_variants_differ_in_last_words_and_chat(self):
        voice = TableRun.of_scenario("game-voice-4.json", "voice", [0, 1])
        text = TableRun.of_scenario("game-text-8.json", "text", [0, 1, 4])
        voice.play()
        text.play()
        # Voice last words carry the stream name and a token; text ones neither.
        voice_last_words, text_last_words = (run.spectator.values_of("ServerYiYan")[0] for run in (voice, text))
        self.assertEqual([TABLE_ID, "90003", "2", "zado90003"], voice_last_words[:4])
        self.assertEqual(6, len(voice_last_words))
        self.assertEqual([TABLE_ID, "90004", "3"], text_last_words[:3])
        self.assertEqual(4, len(text_last_words))
        self.assertEqual([TABLE_ID, "3", "公共", "Bot4", "0", "我是平民", ""], voice.spectator.values_of("ServerChat")[0])
        self.assertEqual([TABLE_ID, "2", "我觉得1号可疑", "", "0", "Bot3", "(3号)"], text.spectator.values_of("ServerChat")[0])
        # Each text day opens with free speech, before the turns.
        kinds = text.spectator.kinds()
        self.assertLess(kinds.index("ServerBaiTianGongGongFaYan"), kinds.index("ServerBaiTianFaYan"))
        self.assertEqual(3, kinds.count("ServerBaiTianGongGongFaYan"))


class VoteTest(unittest.TestCase):
    def test_a_vote_outside_the_debaters_is_refused_in_the_debate_vote(self):
        run = TableRun.of_scenario("game-voice-8.json", "voice", [0, 2, 5])
        civilian = run.clients[5]
        run.run_until(lambda: len(civilian.values_of("ServerTouPiaoTimeSync")) == 2)
        self.assertEqual([["0,2"]], [values[1:2] for values in civilian.values_of("ServerPKChairId")])
        self.assertEqual(["0,2"], [values[1] for values in civilian.values_of("ServerPkInfo")])
        debate_flags = {seat: [values[1] for values in client.values_of("ServerNoPkUserNoFaYan")]
                        for seat, client in run.clients.items()}
        outside_flags = {seat: [values[1] for values in client.values_of("ServerChangWaiFaYan")]
                         for seat, client in run.clients.items()}
        self.assertEqual({0: ["true"], 2: ["true"], 5: ["false"]}, debate_flags)
        self.assertEqual({0: ["false"], 2: ["false"], 5: ["true"]}, outside_flags)
        civilian.act("ClientTouPiao", 7, civilian.values_of("ServerTouPiaoTimeSync")[1][6])
        run.play()
        self.assertEqual([("ClientTouPiao", "the chosen seat is not open to this vote")],
                         [(refusal.kind, refusal.reason) for refusal in run.judge.refusals])
        self.assertEqual("killers", run.judge.result)

    def test_a_second_vote_replaces_the_first_and_stale_tokens_are_refused(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0, 1, 3], playing=False)
        killer, detective, civilian = run.clients[0], run.clients[1], run.clients[3]
        run.run_until(lambda: killer.values_of("ServerHeiTianSync"))
        night_token = killer.values_of("ServerHeiTianSync")[0][1]
        killer.act("ClientZevEduPiao", 2, night_token)
        run.run_until(lambda: killer.values_of("ServerTouPiaoTimeSync"))
        tokens = killer.values_of("ServerTouPiaoTimeSync")[0]
        civilian.act("ClientTouPiao", 1, tokens[4])
        civilian.act("ClientTouPiao", 0, tokens[4])
        detective.act("ClientTouPiao", 0, night_token)
        killer.act("ClientTouPiao", 1, night_token)
        run.play()
        texts = run.spectator.judge_texts()
        self.assertIn("4号投给了2号，2号现有1票", texts)
        self.assertIn("4号投给了1号，1号现有1票", texts)
        self.assertIn("投票结束：1号1票", texts)
        self.assertEqual(["the token is not this vote's token of the seat"] * 2,
                         [refusal.reason for refusal in run.judge.refusals])

    def test_a_vote_lasts_the_variants_vote_clock_when_not_everybody_votes(self):
        for variant, vote_ms in [("voice", 60 * 950), ("text", 30 * 950)]:
            with self.subTest(variant):
                run = TableRun(plain_plan(["1", "0", "0", "2"], maxDays=1), variant, [0], playing=False)
                spectator = run.spectator
                run.run_until(lambda: spectator.values_of("ServerTouPiaoTimeSync"))
                opened = run.clock.now_ms
                run.run_until(lambda: "无人投票，没有玩家出局" in spectator.judge_texts())
                self.assertEqual(vote_ms, run.clock.now_ms - opened)


class RefusalTest(unittest.TestCase):
    """Actions out of turn: each is recorded as refused and changes nothing."""

    def night_table(self) -> TableRun:
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0, 1, 2], playing=False)
        run.run_until(lambda: run.judge.phase == "night")
        return run

    def test_actions_at_night_that_the_judge_refuses(self):
        token_of = lambda run, seat: run.spectator.values_of("ServerHeiTianSync")[0][1 + seat]
        cases = [
            ("a civilian's zado", 2, "ClientZevEduPiao", lambda run: {"xuanChairId": 1, "syncId": token_of(run, 2)},
             "the player's role has no such action"),
            ("another seat's token", 0, "ClientZevEduPiao", lambda run: {"xuanChairId": 2, "syncId": token_of(run, 1)},
             "the token is not this night's token of the seat"),
            ("a seat that is not dealt", 0, "ClientZevEduPiao", lambda run: {"xuanChairId": 9, "syncId": token_of(run, 0)},
             "the chosen seat is not in play"),
            ("another player's user id", 0, "ClientZevEduPiao",
             lambda run: {"uid": run.clients[1].user_id, "xuanChairId": 2, "syncId": token_of(run, 0)},
             "the message names another player or seat"),
            ("a vote at night", 1, "ClientTouPiao", lambda run: {"xuanChairId": 0, "syncId": token_of(run, 1)},
             "votes wait for the vote"),
            ("the end of a speech nobody holds", 1, "ClientJieShuFaYan", lambda run: {"syncId": "null"},
             "the player does not hold the floor"),
            ("the microphone queue", 2, "ClientKaiShiFaYan", lambda run: {"syncId": "null"},
             "the microphone queue is closed while a game runs"),
        ]
        for name, seat, kind, fields, reason in cases:
            with self.subTest(name):
                run = self.night_table()
                client = run.clients[seat]
                message = {"tableId": TABLE_ID, "chairId": str(seat), "uid": client.user_id} | {
                    key: str(value) for key, value in fields(run).items()}
                self.assertTrue(run.judge.on_client_message(client.user_id, kind, message))
                self.assertEqual([(kind, reason)], [(r.kind, r.reason) for r in run.judge.refusals])
                self.assertEqual([], client.pop_ups())
                self.assertEqual([], run.clients[0].values_of("ServerZevEduPiao"))

    def test_an_action_before_the_night_is_refused(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0], playing=False)
        run.clients[0].act("ClientZevEduPiao", 2, "n7x1")
        run.deliver()
        self.assertEqual(["night actions wait for the night"], [refusal.reason for refusal in run.judge.refusals])

    def test_a_player_out_of_the_game_is_ignored(self):
        run = self.night_table()
        killer, victim = run.clients[0], run.clients[2]
        killer.act("ClientZevEduPiao", 2, run.spectator.values_of("ServerHeiTianSync")[0][1])
        run.run_until(lambda: victim.values_of("ServerTouPiaoTimeSync"))
        self.assertEqual("1", victim.values_of("STPlayerInfo")[-1][19].split(",")[5])
        victim.act("ClientTouPiao", 0, "v7x1")
        victim.send("ClientTeamChatMessage", tableId=TABLE_ID, chairCard="-1", chairId="-1", uid=victim.user_id,
                    chatStr="(旁观)c:hi")
        run.deliver()
        self.assertEqual([("ClientTouPiao", "the player is out")],
                         [(refusal.kind, refusal.reason) for refusal in run.judge.refusals])
        self.assertFalse(any("3号投给了" in text for text in run.spectator.judge_texts()))

    def test_self_exposure_needs_twelve_players_and_another_killer(self):
        cases = [
            ("four seats", ["1", "1", "2", "0"], "玩家数量不足12人不能暴匪。"),
            ("the last killer", ["1"] + ["0"] * 11, "最后一名杀手不能暴匪。"),
            ("one of two killers", ["1", "1"] + ["0"] * 10, "暴匪成功"),
        ]
        for name, seats, answer in cases:
            with self.subTest(name):
                run = TableRun(plain_plan(seats), "voice", [0], playing=False)
                killer = run.clients[0]
                run.run_until(lambda: killer.values_of("ServerBaoFeiSyncId"))
                token = killer.values_of("ServerBaoFeiSyncId")[0][2]
                killer.send("ClientBaoFei", tableId=TABLE_ID, chairId="0", uid=killer.user_id, syncId=token)
                run.deliver()
                self.assertEqual([answer], killer.pop_ups())
                self.assertEqual(answer == "暴匪成功", run.judge.seats[0].out)
                self.assertEqual(answer == "暴匪成功", "1号玩家暴卧底" in run.spectator.judge_texts())


class SpeechTest(unittest.TestCase):
    def test_the_speaker_ends_his_turn_with_its_token(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [1], playing=False)
        detective = run.clients[1]
        run.run_until(lambda: any(values[1] == detective.user_id for values in detective.values_of("ServerBaiTianFaYan")))
        token = detective.values_of("ServerBaiTianFaYan")[-1][4]
        ended = lambda: detective.user_id in [values[1] for values in detective.values_of("ServerOverSay")]
        detective.send("ClientJieShuFaYan", tableId=TABLE_ID, uid=detective.user_id, syncId="null")
        run.deliver()
        self.assertFalse(ended())
        detective.send("ClientJieShuFaYan", tableId=TABLE_ID, uid=detective.user_id, syncId=token)
        run.deliver()
        self.assertTrue(ended())
        self.assertEqual(["the token is not this turn's"], [refusal.reason for refusal in run.judge.refusals])

    def test_a_text_clients_last_words_end_with_the_token_it_kept(self):
        plan = plain_plan(["1", "0", "0", "2", "0"], nights=[{"actions": {"0": 2}}])
        run = TableRun(plan, "text", [2], playing=False)
        victim = run.clients[2]
        run.run_until(lambda: victim.values_of("ServerYiYan"))
        opened = run.clock.now_ms
        victim.send("ClientJieShuFaYan", tableId=TABLE_ID, uid=victim.user_id, syncId="null")
        run.deliver()
        self.assertEqual([victim.user_id], [values[1] for values in victim.values_of("ServerOverSay")])
        self.assertEqual(opened, run.clock.now_ms)


class ChatTest(unittest.TestCase):
    def table(self, variant: str) -> TableRun:
        run = TableRun(plain_plan(["1", "1", "2", "0", "0"]), variant, [0, 1, 2, 4], playing=False)
        run.run_until(lambda: run.judge.phase == "night")
        run.clients[0].act("ClientZevEduPiao", 4, run.spectator.values_of("ServerHeiTianSync")[0][1])
        run.run_until(lambda: run.judge.phase == "turns")
        return run

    def chat(self, run: TableRun, seat: int, text: str) -> None:
        client = run.clients[seat]
        client.send("CChat", tableId=TABLE_ID, chairId=seat, userId=client.user_id, chatStr=text)
        run.deliver()

    def test_public_chat_is_relayed_in_the_variants_layout_and_marks_players_who_are_out(self):
        cases = [
            ("voice", 0, ["0", "公共", "player1", "0", "7", ""]),
            ("voice", 4, ["4", "出局者信息--", "player5", "0", "7", ""]),
            ("text", 0, ["0", "7", "", "0", "player1", "(1号)"]),
            ("text", 4, ["4", "出局者信息--7", "", "0", "player5", "(5号)"]),
        ]
        for variant, seat, line in cases:
            with self.subTest(variant=variant, seat=seat):
                run = self.table(variant)
                # Seat 4's last words are over by the time the first speech begins.
                run.run_until(lambda: run.spectator.values_of("ServerBaiTianFaYan"))
                self.chat(run, seat, "7")
                self.assertEqual([TABLE_ID] + line, run.spectator.values_of("ServerChat")[-1])

    def test_team_chat_reaches_the_team_only_and_the_out_players_talk_to_the_spectators(self):
        run = self.table("voice")
        killer, mate, detective, out = (run.clients[seat] for seat in (0, 1, 2, 4))
        killer.send("ClientTeamChatMessage", tableId=TABLE_ID, chairCard="1", chairId="0", userId=killer.user_id,
                    chatStr="1号:刀4号")
        detective.send("ClientTeamChatMessage", tableId=TABLE_ID, chairCard="1", chairId="2",
                       userId=detective.user_id, chatStr="3号:假的")
        out.send("ClientTeamChatMessage", tableId=TABLE_ID, chairCard="-1", chairId="-1", userId=out.user_id,
                 chatStr="(旁观)player5:hi")
        detective.send("ClientTeamChatMessage", tableId=TABLE_ID, chairCard="-1", chairId="-1",
                       userId=detective.user_id, chatStr="(旁观)player3:hi")
        run.deliver()
        team_line = [TABLE_ID, "1", "0", "1号:刀4号", ""]
        spectator_line = [TABLE_ID, "-1", "-1", "(旁观)player5:hi", ""]
        self.assertEqual([team_line, spectator_line], killer.values_of("ServerTeamChat"))
        self.assertEqual([team_line, spectator_line], mate.values_of("ServerTeamChat"))
        self.assertEqual([spectator_line], detective.values_of("ServerTeamChat"))
        self.assertEqual([spectator_line], run.spectator.values_of("ServerTeamChat"))
        self.assertEqual(["the team is not the sender's", "a player in play talks to his team, not to the spectators"],
                         [refusal.reason for refusal in run.judge.refusals])

    def test_a_fault_while_answering_is_noted_and_the_game_goes_on(self):
        run = self.table("voice")

        def failing_receive(text: str) -> None:
            raise RuntimeError("socket gone")

        run.spectator.receive = failing_receive
        fields = {"tableId": TABLE_ID, "chairId": "0", "userId": "10001", "chatStr": "hi"}
        with self.assertLogs("judge", "ERROR"):
            self.assertTrue(run.judge.on_client_message("10001", "CChat", fields))
        self.assertEqual(["CChat from 10001 failed: RuntimeError('socket gone')"], run.judge.problems)

    def test_a_spectators_chat_is_left_to_the_table(self):
        run = self.table("voice")
        fields = {"tableId": TABLE_ID, "chairId": "-1", "userId": "20001", "chatStr": "hi"}
        self.assertFalse(run.judge.on_client_message("20001", "CChat", fields))
        self.assertFalse(run.judge.on_client_message("10001", "ClientTuiChu", fields))


class LifecycleTest(unittest.TestCase):
    def test_a_game_nobody_decides_ends_when_its_days_run_out(self):
        run = TableRun(plain_plan(["1", "0", "0", "2"], maxDays=2), "voice", [], playing=False)
        run.play()
        self.assertEqual(2, run.spectator.judge_texts().count("无人投票，没有玩家出局"))
        self.assertEqual(["游戏天数已满", "卧底胜利了"], run.spectator.judge_texts()[-2:])
        self.assertEqual(["the game ended with killers, the plan expects good"], run.judge.problems)

    def test_a_client_who_leaves_hears_nothing_more_and_his_seat_plays_on(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0, 1], playing=False)
        detective = run.clients[1]
        run.run_until(lambda: any(values[1] == detective.user_id for values in detective.values_of("ServerBaiTianFaYan")))
        run.leave(1)
        left = run.clock.now_ms
        count = len(detective.received)
        run.run_until(lambda: len(run.spectator.values_of("ServerOverSay")) == 2)
        # His turn ends as a scripted player's would.
        self.assertEqual((detective.user_id, 1500), (run.spectator.values_of("ServerOverSay")[1][1], run.clock.now_ms - left))
        run.play()
        self.assertEqual(count, len(detective.received))
        # The plan's vote for seat 1 is now the scripted player's.
        self.assertIn("2号投给了1号，1号现有1票", run.spectator.judge_texts())
        self.assertEqual(("good", []), (run.judge.result, run.judge.problems))

    def test_a_stopped_judge_sends_nothing_more(self):
        run = TableRun.of_scenario("game-voice-4.json", "voice", [0], playing=False)
        run.judge.stop()
        count = len(run.spectator.received)
        run.clock.run_until_idle()
        self.assertEqual(count, len(run.spectator.received))
        self.assertFalse(run.judge.on_client_message("10001", "ClientTouPiao", {}))

    def test_the_table_and_the_plan_must_fit(self):
        plan = GamePlan.load(SCENARIOS / "game-text-8.json")
        cases = [
            ("a seat the plan does not deal", [TablePlayer(8, "10001", "a")], "text"),
            ("two players at one seat", [TablePlayer(1, "10001", "a"), TablePlayer(1, "10002", "b")], "text"),
            ("another variant", [], "voice"),
            ("an unknown variant", [], "radio"),
        ]
        for name, players, variant in cases:
            with self.subTest(name), self.assertRaises(JudgeError):
                Judge(TABLE_ID, players, variant, plan, lambda *_: None, lambda _: None, None)

    def test_the_table_record_of_a_client_stands_in_the_snapshots_with_the_judges_card(self):
        client = FakeClient("10001", 0, None)
        record = "alice,-1,12,3,1,0,2;5;6,40,pic.jpg,fam,bob,1"
        judge = start_judge(TABLE_ID, [(0, 10001, "alice", record)], None,
                            {"seats": ["1", "0", "0", "2"], "result": "good", "variant": "text"},
                            lambda _, text: client.receive(text), client.receive, ManualClock())
        (snapshot,) = client.values_of("STPlayerInfo")
        self.assertEqual("alice,1,12,3,1,0,2;5;6,40,pic.jpg,fam,bob,1", snapshot[17])
        self.assertEqual("text", judge.variant)

    def test_on_real_timers_a_scripted_game_plays_to_its_end(self):
        plan = plain_plan(["1", "2", "0", "0"], nights=[{"actions": {"0": 2, "1": 0}}], days=[{"votes": {"0": 1, "1": 0, "3": 0}}],
                          timing={name: 0 for name in ("startMs", "scriptedSpeechMs", "pauseMs")})
        finished = threading.Event()
        kinds = []
        judge = start_judge(TABLE_ID, [], "voice", plan, lambda *_: None,
                            lambda text: kinds.append(parse_server_message(text)[0]), TimerClock(),
                            on_over=lambda _: finished.set())
        self.assertTrue(finished.wait(10))
        self.assertEqual(("good", "ServerGameOver"), (judge.result, kinds[-1]))
