"""What a screen reader sees of the running program, read through AT-SPI.

    accessible.py fields     the three entry fields: name, then text between bars, a line each
    accessible.py windows    the program's windows on screen: role, name, whether modal and
                             whether active, a line each
    accessible.py focused    the field with the focus: name, its text as a screen reader reads
                             it between bars, caret, then its selections as start-end,
                             separated by commas
    accessible.py described  the field with the focus: name, then what a screen reader reads
                             after its value (its description)
    accessible.py sizes      the program's windows on screen: name, then width x height, a line
                             each
    accessible.py spot NAME  the centre of the field named NAME on the screen: x, then y
    accessible.py menus      the menus open, each among its parent's children: role, then
                             name, a line each
    accessible.py reading    what a screen reader reads of the active dialog as it opens: the
                             texts of its labels that label nothing, in order, a line each
    accessible.py applications  every accessible application named Orvanix, whatever its
                             toolkit: name, then toolkit, a line each
    accessible.py events S   for S seconds, the events a screen reader follows the focus by,
                             as they arrive: type, then the source's role and name, a line each;
                             a notification shown, with the names of the labels inside
"""

import sys

import pyatspi


def applications():
    """The accessible applications named Orvanix whose toolkit is Qt: a desktop theme's own
    toolkit may register another one under the program's name."""
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Orvanix" and app.get_toolkit_name() == "Qt":
            yield app


def application():
    for app in applications():
        return app
    sys.exit("no accessible application named Orvanix")


def named_applications():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == "Orvanix":
            print(f"{app.name}|{app.get_toolkit_name()}")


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


def shown_windows(app):
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            yield window


def windows(app):
    for window in shown_windows(app):
        state = window.getState()
        modal = "modal" if state.contains(pyatspi.STATE_MODAL) else "modeless"
        active = "active" if state.contains(pyatspi.STATE_ACTIVE) else "inactive"
        print(f"{window.getRoleName()}|{window.name}|{modal}|{active}")


def sizes(app):
    for window in shown_windows(app):
        extents = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(f"{window.name}|{extents.width}x{extents.height}")


def read_text(text):
    """The text as Orca reads it: the runs of its attributes from the start, merged."""
    offset = end = 0
    while offset < text.characterCount:
        _, _, end = text.getAttributeRun(offset, False)
        offset = max(end, offset + 1)
    return text.getText(0, end)


def focused(app):
    for node in descendants(app):
        state = node.getState()
        if node.getRole() == pyatspi.ROLE_TEXT and state.contains(pyatspi.STATE_FOCUSED):
            text = node.queryText()
            selections = ",".join("%d-%d" % text.getSelection(index)
                                  for index in range(text.getNSelections()))
            print(f"{node.name}|{read_text(text)}|{text.caretOffset}|{selections}")


def described(app):
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_FOCUSED):
            print(f"{node.name}|{node.description}")


def menus(app):
    for node in descendants(app):
        # A menu missing from its parent's children is one gone, to a screen reader: it reads
        # the items as belonging to no menu.
        if node.getRole() == pyatspi.ROLE_POPUP_MENU \
                and node.getState().contains(pyatspi.STATE_SHOWING) \
                and node.getIndexInParent() >= 0:
            print(f"{node.getRoleName()}|{node.name}")


def spot(app, name):
    """The centre of the field named NAME on the screen: x, then y."""
    for node in descendants(app):
        if node.getRole() == pyatspi.ROLE_TEXT and node.name == name:
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            print(f"{extents.x + extents.width // 2} {extents.y + extents.height // 2}")
            return
    sys.exit(f"no field named {name}")


def reading(app):
    """Orca reads a dialog's labels that have no relation, are showing and have three words or
    more: fewer, and it takes a label for a control's. It reads them top to bottom."""
    labels = []
    for index in range(app.childCount):
        window = app.getChildAtIndex(index)
        if window is None or window.getRole() != pyatspi.ROLE_DIALOG \
                or not window.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        for node in descendants(window):
            if node.getRole() == pyatspi.ROLE_LABEL and not node.getRelationSet() \
                    and node.getState().contains(pyatspi.STATE_SHOWING) \
                    and len(node.name.split()) >= 3:
                extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                labels.append((extents.y, extents.x, node.name))
    for _, _, name in sorted(labels):
        print(name)


def events(seconds):
    from gi.repository import GLib

    def heard(event):
        source = event.source
        try:
            role, name = source.getRoleName(), source.name
        except Exception:
            role, name = "?", "?"
        change = ""
        if event.type.startswith("object:text-changed"):
            # Where, how many characters, and which.
            change = f"|{event.detail1}|{event.detail2}|{event.any_data}"
        elif event.type.startswith("object:state-changed:showing"):
            if role != "notification" or not event.detail1:
                return
            # What a screen reader flashes on the braille display: the labels inside.
            labels = [source.getChildAtIndex(index) for index in range(source.childCount)]
            change = "|" + "|".join(label.name for label in labels
                                    if label is not None and label.getRoleName() == "label")
        print(f"{event.type}|{role}|{name}{change}", flush=True)

    kinds = ["focus:", "object:text-caret-moved", "window:activate", "object:text-changed",
             "object:text-selection-changed", "object:state-changed:showing"]
    pyatspi.Registry.registerEventListener(heard, *kinds)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    if sys.argv[1] == "events":
        events(float(sys.argv[2]))
    elif sys.argv[1] == "applications":
        named_applications()
    elif sys.argv[1] == "spot":
        spot(application(), sys.argv[2])
    else:
        verbs = {"fields": fields, "windows": windows, "focused": focused, "described": described,
                 "menus": menus, "reading": reading, "sizes": sizes}
        verbs[sys.argv[1]](application())
