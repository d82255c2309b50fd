"""A settings portal that takes the name on the session bus and never answers, as a portal that
hangs would: prints "ready" once it owns the name, then waits until it is ended."""

from gi.repository import Gio, GLib

NODE = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
  </interface>
</node>""")

unanswered = []


def called(connection, sender, path, interface, method, parameters, invocation):
    unanswered.append(invocation)  # kept, never returned


def acquired(connection, name):
    print("ready", flush=True)


def bus_acquired(connection, name):
    connection.register_object("/org/freedesktop/portal/desktop", NODE.interfaces[0], called,
                               None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                 Gio.BusNameOwnerFlags.NONE, bus_acquired, acquired, None)
GLib.MainLoop().run()
