"""The voice rooms' media server of the end-to-end tests, and the room rows pointing at it."""

from __future__ import annotations

import socket
import tempfile
import unittest
import urllib.request
from pathlib import Path

import mediaserver
from harness import TestServer

# An RTMP handshake's first packets: the version byte, then 1536 bytes of time and padding.
RTMP_VERSION = b"\x03"
HANDSHAKE_SIZE = 1536

LOGIN = ("<ROOT><login><userName>alice</userName><passWord>alice123</passWord>"
         "<clientType>android</clientType><gameVersion>1.20</gameVersion></login></ROOT>")


@unittest.skipIf(mediaserver.missing(), f"no media server: {mediaserver.missing()}")
class MediaServerTest(unittest.TestCase):
    def setUp(self):
        workdir = tempfile.TemporaryDirectory()
        self.addCleanup(workdir.cleanup)
        self.workdir = Path(workdir.name)
        self.media = mediaserver.MediaServer(self.workdir, tables=3).start()
        self.addCleanup(self.media.stop)

    def test_it_answers_an_rtmp_handshake(self):
        with socket.create_connection(("127.0.0.1", self.media.port), timeout=5) as peer:
            peer.sendall(RTMP_VERSION + bytes(HANDSHAKE_SIZE))
            self.assertEqual(RTMP_VERSION, peer.recv(1))

    def test_the_test_server_room_rows_name_it(self):
        server = TestServer(self.workdir, media_server=self.media.address).start()
        self.addCleanup(server.stop)
        request = urllib.request.Request(server.web_url + "/web/CheckUser.do", LOGIN.encode("utf-8"),
                                         {"Content-Type": "text/xml"})
        with urllib.request.urlopen(request, timeout=5) as reply:
            text = reply.read().decode("utf-8")
        self.assertIn(f"<gameFMSUrl>{self.media.address}</gameFMSUrl>", text)
        self.assertIn("<gameFMSProjectName>zado</gameFMSProjectName>", text)

    def test_stopping_frees_the_port(self):
        self.media.stop()
        with self.assertRaises(OSError):
            socket.create_connection(("127.0.0.1", self.media.port), timeout=1).close()


if __name__ == "__main__":
    unittest.main()
