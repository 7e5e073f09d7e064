"""Wrong answers whose cause is known and lies outside this project (a solver bug).

Each entry names the side whose answer is not to be trusted and a test on the benchmark
text that recognises the pattern; the runner then leaves that side's answer out of the
comparison and counts the benchmark as skipped for that issue. The reduced benchmark that
shows each issue is kept in regressions/ with its true status.
"""
import re


class KnownIssue:
    def __init__(self, name, side, description, pattern):
        self.name = name
        self.side = side
        self.description = description
        self.pattern = re.compile(pattern, re.S)

    def matches(self, side, text):
        return side == self.side and self.pattern.search(text) is not None


KNOWN_ISSUES = [
]


def untrusted(side, text):
    """The known issue that makes this side's answer on this text unreliable, or None."""
    for issue in KNOWN_ISSUES:
        if issue.matches(side, text):
            return issue
    return None
