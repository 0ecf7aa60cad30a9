#!/usr/bin/env python3
"""A stand-in for the client's driver, for testing the harness itself.

It takes the client's options, prints the ready event and answers commands from
a fixed screen. `--fake-silent` answers nothing after the ready event and
`--fake-no-ready` starts with another line, so that the harness's time-outs and
checks can be exercised.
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


def main():
    print(json.dumps({"event": "starting"} if "--fake-no-ready" in sys.argv else {"event": "ready"}), flush=True)
    for line in sys.stdin:
        if "--fake-silent" in sys.argv:
            continue
        command = json.loads(line)
        print(json.dumps(answer(command), ensure_ascii=False), flush=True)
        if command.get("cmd") == "quit":
            return 0
    return 0


if __name__ == "__main__":
    sys.exit(main())
