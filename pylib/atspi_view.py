"""The game as a screen reader sees it: windows, dialogs, grids, fields and
buttons, read and pressed through AT-SPI and nothing else."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DIALOG_ROLES = {Atspi.Role.ALERT, Atspi.Role.DIALOG}
TEXT_ROLES = {Atspi.Role.TEXT, Atspi.Role.ENTRY}


class Gone(Exception):
    """The game stopped answering (or an object vanished under us)."""


def call(fn, *args):
    try:
        return fn(*args)
    except GLib.Error as e:
        raise Gone(str(e)) from e


def showing(acc):
    try:
        return acc.get_state_set().contains(Atspi.StateType.SHOWING)
    except GLib.Error:
        return False


def walk(acc, depth=0):
    """Every descendant, tables taken whole (their cells are read through the table)."""
    n = call(acc.get_child_count)
    for i in range(n):
        child = call(acc.get_child_at_index, i)
        if child is None:
            continue
        yield child
        if call(child.get_role) != Atspi.Role.TABLE and depth < 6:
            yield from walk(child, depth + 1)


class Window:
    """A top-level window or dialog, with its parts found once."""

    def __init__(self, acc):
        self.acc = acc
        self.role = call(acc.get_role)
        self.title = call(acc.get_name) or ""
        self.buttons = {}
        self.fields = {}
        self.labels = []
        self.tables = {}
        self.edits = []
        for part in walk(acc):
            role = call(part.get_role)
            name = call(part.get_name) or ""
            if role == Atspi.Role.PUSH_BUTTON:
                self.buttons[name] = part
            elif role in TEXT_ROLES:
                self.fields[name] = part
                self.edits.append(part)
            elif role == Atspi.Role.LABEL and name:
                self.labels.append(name)
            elif role == Atspi.Role.TABLE:
                self.tables[name] = part

    def focused(self):
        """The name of the part that has the keyboard focus, None if none has."""
        for part in walk(self.acc):
            if call(part.get_state_set).contains(Atspi.StateType.FOCUSED):
                return call(part.get_name) or ""
        return None

    @property
    def is_dialog(self):
        return self.role in DIALOG_ROLES

    def text(self):
        """The longest label: a message box's message."""
        return max(self.labels, key=len, default="")

    def field(self, name):
        acc = self.fields.get(name)
        if acc is None:
            raise Gone(f"no field '{name}' in '{self.title}'")
        return call(Atspi.Text.get_text, acc, 0, -1)

    def grid(self, name):
        """{kind: [baby, young, adult]} as the texts shown, plus the header row."""
        table = self.tables.get(name)
        if table is None:
            raise Gone(f"no grid '{name}' in '{self.title}'")
        rows = call(Atspi.Table.get_n_rows, table)
        cols = call(Atspi.Table.get_n_columns, table)
        heads = []
        for c in range(cols):
            head = call(Atspi.Table.get_column_header, table, c)
            heads.append(call(head.get_name) if head is not None else "")
        cells = []
        for r in range(rows):
            row = []
            for c in range(cols):
                cell = call(Atspi.Table.get_accessible_at, table, r, c)
                row.append(call(cell.get_name) if cell is not None else None)
            cells.append(row)
        return heads, cells

    def press(self, name):
        """The button's default action, as a screen reader's 'activate' does."""
        acc = self.buttons.get(name)
        if acc is None:
            raise Gone(f"no button '{name}' in '{self.title}'")
        n = call(Atspi.Action.get_n_actions, acc)
        names = [call(Atspi.Action.get_action_name, acc, i) for i in range(n)]
        index = names.index("Press") if "Press" in names else 0
        call(Atspi.Action.do_action, acc, index)

    def set_text(self, text):
        acc = self.edits[0]
        call(Atspi.EditableText.set_text_contents, acc, text)
        return call(Atspi.Text.get_text, acc, 0, -1)


class Game:
    """The running game's accessible application, found by its process id."""

    def __init__(self, pid, timeout=60):
        Atspi.set_timeout(10000, 60000)
        deadline = time.monotonic() + timeout
        self.app = None
        while self.app is None:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                try:
                    if app is not None and app.get_process_id() == pid:
                        self.app = app
                except GLib.Error:
                    pass
            if self.app is None:
                if time.monotonic() > deadline:
                    raise Gone("the game never joined the accessibility bus")
                time.sleep(0.2)
        # Read everything afresh: nothing here listens for change events.
        self.app.set_cache_mask(Atspi.Cache.NONE)

    def windows(self):
        """Top-level windows on screen, oldest first."""
        out = []
        for i in range(call(self.app.get_child_count)):
            acc = call(self.app.get_child_at_index, i)
            if acc is not None and showing(acc):
                try:
                    out.append(Window(acc))
                except Gone:
                    pass  # a dialog that closed while we read it
        return out

    def alive(self):
        try:
            self.app.get_child_count()
            return True
        except GLib.Error:
            return False
