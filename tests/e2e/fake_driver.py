#!/usr/bin/env python3
"""A stand-in for the client's driver, for testing the harness itself.

It takes the client's options, prints the ready event and answers commands from
a fixed screen; a tap shows a prompt, reported as a notice event before the
tap's answer. `--fake-silent` answers nothing after the ready event,
`--fake-no-ready` starts with another line, `--fake-exit=N` quits with exit code
N and `--fake-sanitizer` writes a sanitizer report to standard error as it
quits, so that the harness's time-outs and checks can be exercised.
"""

import json
import sys

SCREEN = {
    "class": "Stage", "name": "", "text": "", "x": 0, "y": 0, "width": 720, "height": 1280, "visible": True,
    "children": [
        {"class": "SimpleButton", "name": "loginBtn", "text": "登录", "x": 260, "y": 900, "width": 200,
         "height": 80, "visible": True, "children": []},
        {"class": "TextField", "name": "hint", "text": "hidden", "x": 0, "y": 0, "width": 10, "height": 10,
         "visible": False, "children": []},
    ],
}


def texts(node):
    if not node["visible"]:
        return []
    return ([node["text"]] if node["text"] else []) + [t for child in node["children"] for t in texts(child)]


def answer(command):
    if command.get("cmd") == "dump":
        return {"ok": True, "tree": SCREEN, "gpu": {}}
    if command.get("cmd") == "waitText":
        return {"ok": True, "found": any(command["text"] in text for text in texts(SCREEN))}
    if command.get("cmd") in ("tap", "type", "key", "run", "quit"):
        return {"ok": True}
    return {"ok": False, "error": f"unknown command {command.get('cmd')!r}"}


def option_value(name, default):
    return next((arg.split("=", 1)[1] for arg in sys.argv if arg.startswith(name + "=")), default)


def main():
    print(json.dumps({"event": "starting"} if "--fake-no-ready" in sys.argv else {"event": "ready"}), flush=True)
    for line in sys.stdin:
        if "--fake-silent" in sys.argv:
            continue
        command = json.loads(line)
        if command.get("cmd") == "tap":
            print(json.dumps({"event": "shown", "kind": "prompt", "text": "账号或密码错误!"}, ensure_ascii=False),
                  flush=True)
        print(json.dumps(answer(command), ensure_ascii=False), flush=True)
        if command.get("cmd") == "quit":
            if "--fake-sanitizer" in sys.argv:
                print("==4242==ERROR: LeakSanitizer: detected memory leaks", file=sys.stderr, flush=True)
            return int(option_value("--fake-exit", "0"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
