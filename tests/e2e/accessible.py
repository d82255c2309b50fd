"""What a screen reader sees of the running program, read through AT-SPI.

    accessible.py fields     the three entry fields: name, then text between bars, a line each
    accessible.py windows    the program's windows on screen: role, name, whether modal and
                             whether active, a line each
"""

import sys

import pyatspi


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Orvanix":
            return app
    sys.exit("no accessible application named Orvanix")


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def fields(app):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE):
            text = node.queryText()
            print(f"{node.name}|{text.getText(0, text.characterCount)}|")


def windows(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
            continue
        state = window.getState()
        modal = "modal" if state.contains(pyatspi.STATE_MODAL) else "modeless"
        active = "active" if state.contains(pyatspi.STATE_ACTIVE) else "inactive"
        print(f"{window.getRoleName()}|{window.name}|{modal}|{active}")


if __name__ == "__main__":
    {"fields": fields, "windows": windows}[sys.argv[1]](application())
