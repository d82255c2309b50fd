"""A hostile client on the accessibility bus: calls every text, editable text, action and
component method of the program's objects with offsets, lengths, strings and points drawn from
the extremes, in an order fixed by the seed, each call given five seconds (times
ORVANIX_TEST_PATIENCE).

    hostile_client.py SEED CALLS

Prints the calls that took longer than five seconds or failed to come back, a line each, then
how many were refused, and a last line: "calls N, slow S, lost L". Calls whose answer Qt's own bridge gets wrong before it
asks the program (a loop over every offset of a range, a text resized to the length given, a
missing argument, a list type it cannot send) are not made: nothing the program does reaches
them.
"""

import os
import random
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

import pyatspi  # noqa: E402

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
OFFSETS = [INT_MIN, INT_MIN + 1, -2, -1, 0, 1, 4, 5, 6, 10, 11, 12, 1000, INT_MAX - 1, INT_MAX]
STRINGS = ["", "1.999", "7", "x" * 10000, "ľščť€😀", "\0\n\t", "99999999999"]
POINTS = [INT_MIN, -1, 0, 5, 60, 200, 10000, INT_MAX]
BOUNDARIES = [pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
              pyatspi.TEXT_BOUNDARY_WORD_END, pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              pyatspi.TEXT_BOUNDARY_SENTENCE_END, pyatspi.TEXT_BOUNDARY_LINE_START,
              pyatspi.TEXT_BOUNDARY_LINE_END]
GRANULARITIES = [Atspi.TextGranularity.CHAR, Atspi.TextGranularity.WORD,
                 Atspi.TextGranularity.SENTENCE, Atspi.TextGranularity.LINE,
                 Atspi.TextGranularity.PARAGRAPH]
COORDS = [pyatspi.DESKTOP_COORDS, pyatspi.WINDOW_COORDS]


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Orvanix" and app.get_toolkit_name() == "Qt":
            return app
    sys.exit("no accessible application named Orvanix")


def objects(app):
    found = []

    def walk(node):
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                found.append(child)
                walk(child)

    walk(app)
    return found


def described(node):
    try:
        return f"{node.getRoleName()} {node.name}"
    except Exception:  # noqa: BLE001 - a program that hangs cannot say what the node is
        return "an object that no longer answers"


def calls(node, pick):
    """The calls that can be made on the node, each as a name and a function of no arguments."""
    o, s, p = (lambda: pick(OFFSETS)), (lambda: pick(STRINGS)), (lambda: pick(POINTS))
    made = []
    interfaces = pyatspi.listInterfaces(node)
    if "Text" in interfaces:
        text = node.queryText()
        made += [
            ("getText", lambda: text.getText(o(), o())),
            ("getTextAtOffset", lambda: text.getTextAtOffset(o(), pick(BOUNDARIES))),
            ("getTextBeforeOffset", lambda: text.getTextBeforeOffset(o(), pick(BOUNDARIES))),
            ("getTextAfterOffset", lambda: text.getTextAfterOffset(o(), pick(BOUNDARIES))),
            ("getStringAtOffset",
             lambda: Atspi.Text.get_string_at_offset(node, o(), pick(GRANULARITIES))),
            ("getCharacterAtOffset", lambda: text.getCharacterAtOffset(o())),
            ("getCharacterExtents", lambda: text.getCharacterExtents(o(), pick(COORDS))),
            # Ranges no longer than the text: over a longer one, the bridge asks for every
            # offset in it, one by one.
            ("getRangeExtents", lambda: text.getRangeExtents(pick([-1, 0, 1, 4]),
                                                               pick([-1, 0, 5, 11]),
                                                               pick(COORDS))),
            ("getOffsetAtPoint", lambda: text.getOffsetAtPoint(p(), p(), pick(COORDS))),
            ("getAttributes", lambda: text.getAttributes(o())),
            ("getAttributeRun", lambda: text.getAttributeRun(o(), pick([True, False]))),
            ("getDefaultAttributes", lambda: text.getDefaultAttributes()),
            ("getNSelections", lambda: text.getNSelections()),
            ("getSelection", lambda: text.getSelection(o())),
            ("addSelection", lambda: text.addSelection(o(), o())),
            ("removeSelection", lambda: text.removeSelection(o())),
            ("setSelection", lambda: text.setSelection(o(), o(), o())),
            ("setCaretOffset", lambda: text.setCaretOffset(o())),
            ("caretOffset", lambda: text.caretOffset),
            ("characterCount", lambda: text.characterCount),
            ("scrollSubstringTo", lambda: text.scrollSubstringTo(o(), o(), 0)),
        ]
    if "EditableText" in interfaces:
        edit = node.queryEditableText()
        made += [
            ("setTextContents", lambda: edit.setTextContents(s())),
            # The length as long as the string: given a longer one, the bridge makes the string
            # that long before the program sees it.
            ("insertText", lambda: (lambda t: edit.insertText(o(), t, len(t)))(s())),
            ("deleteText", lambda: edit.deleteText(o(), o())),
            ("cutText", lambda: edit.cutText(o(), o())),
            ("copyText", lambda: edit.copyText(o(), o())),
            ("pasteText", lambda: edit.pasteText(o())),
        ]
    if "Action" in interfaces:
        action = node.queryAction()
        # The close button ends the program, as it should.
        if not node.name.startswith("Koniec - ESC"):
            made += [("doAction", lambda: action.doAction(pick([-1, 0, 1, 5, INT_MAX])))]
        made += [
            ("getName", lambda: action.getName(pick([INT_MIN, -1, 0, 1, INT_MAX]))),
            ("getDescription", lambda: action.getDescription(pick([-1, 0, 1, INT_MAX]))),
            ("getKeyBinding", lambda: action.getKeyBinding(pick([-1, 0, 1, INT_MAX]))),
            ("nActions", lambda: action.nActions),
        ]
    if "Component" in interfaces:
        component = node.queryComponent()
        made += [
            ("contains", lambda: component.contains(p(), p(), pick(COORDS))),
            ("getAccessibleAtPoint",
             lambda: component.getAccessibleAtPoint(p(), p(), pick(COORDS))),
            ("getExtents", lambda: component.getExtents(pick(COORDS))),
            ("getPosition", lambda: component.getPosition(pick(COORDS))),
            ("getSize", lambda: component.getSize()),
            ("getLayer", lambda: component.getLayer()),
            ("getAlpha", lambda: component.getAlpha()),
            ("grabFocus", lambda: component.grabFocus()),
        ]
    return made


def main():
    seed, count = int(sys.argv[1]), int(sys.argv[2])
    rng = random.Random(seed)
    # A call that does not come back in five seconds is a hang; a slower or busier machine
    # gives it more, as it does the other deadlines.
    patience = float(os.environ.get("ORVANIX_TEST_PATIENCE", "1"))
    deadline = 5 * patience
    Atspi.set_timeout(int(deadline * 1000), int(deadline * 1000))
    app = program()
    made = slow = lost = refused = 0
    nodes = []
    while made < count:
        # The tree changes as calls open windows and menus: read anew every hundred calls.
        if made % 100 == 0 or not nodes:
            nodes = [(node, calls(node, rng.choice)) for node in objects(app)]
            nodes = [(node, c) for node, c in nodes if c]
            if not nodes:
                sys.exit("the program has no objects to call")
        node, choices = rng.choice(nodes)
        name, call = rng.choice(choices)
        made += 1
        start = time.monotonic()
        try:
            call()
        except Exception as error:  # noqa: BLE001 - a refused call is an answer too
            if "Timeout" in str(error) or "NoReply" in str(error) or "timeout" in str(error):
                lost += 1
                print(f"lost: {name} on {described(node)}: {error}", flush=True)
                # A program that hangs answers nothing more: each further call would wait too.
                if lost == 3:
                    break
                continue
            refused += 1
        if time.monotonic() - start > deadline:
            slow += 1
            print(f"slow: {name} on {described(node)}", flush=True)
    # Refused calls (an offset out of range, an object gone) are answers too, but a sweep of
    # nothing but refusals would prove nothing.
    print(f"refused {refused}")
    print(f"calls {made}, slow {slow}, lost {lost}")


if __name__ == "__main__":
    main()
