"""Each program asked for help prints its usage and succeeds; one given what it does not know fails
with its usage on the error stream."""

import os
import subprocess
import unittest
from pathlib import Path

PLAY = Path(__file__).resolve().parents[2] / "play"
SERVER = Path(os.environ["SERVER"])

# The program, its arguments, the status it ends with, and whether the usage is on standard output.
CASES = [
    (PLAY, ["--help"], 0, True),
    (PLAY, ["-h"], 0, True),
    (PLAY, ["--bogus"], 2, False),
    (PLAY, ["map-editor", "extra"], 2, False),
    (SERVER, ["--help"], 0, True),
    (SERVER, ["-h"], 0, True),
    (SERVER, ["--bogus"], 2, False),
    (SERVER, ["--listen"], 2, False),
]


class Usage(unittest.TestCase):
    def test_help_and_unknown_arguments(self):
        for program, arguments, status, on_output in CASES:
            with self.subTest(program=program.name, arguments=arguments):
                result = subprocess.run(
                    [program, *arguments], capture_output=True, text=True, timeout=60
                )
                self.assertEqual(result.returncode, status)
                usage, other = result.stdout, result.stderr
                if not on_output:
                    usage, other = other, usage
                self.assertIn("usage:", usage)
                self.assertNotIn("usage:", other)


if __name__ == "__main__":
    unittest.main()
