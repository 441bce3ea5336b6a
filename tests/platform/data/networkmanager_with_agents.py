'''NetworkManager mock with secret agents.

python-dbusmock's NetworkManager template, plus what a client that dials needs: the agent manager
(Register, RegisterWithCapabilities, Unregister), an ActivateConnection that asks the last
registered agent for the connection's secrets the way NetworkManager does and reports the
activation's state changes, and AddDialable to add connections of any type. What the agents
answered is read back with ReceivedSecrets.
'''

import dbus
import dbusmock
from dbusmock import MOCK_IFACE
from dbusmock.templates import networkmanager as base
# The template's own D-Bus methods (SettingsAddConnection, AddActiveConnection, ...) are taken from
# this module's names, so they are brought in as they are.
from dbusmock.templates.networkmanager import *  # noqa: F401,F403 pylint: disable=wildcard-import,unused-wildcard-import

BUS_NAME = base.BUS_NAME
MAIN_OBJ = base.MAIN_OBJ
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

AGENT_MANAGER_OBJ = '/org/freedesktop/NetworkManager/AgentManager'
AGENT_MANAGER_IFACE = 'org.freedesktop.NetworkManager.AgentManager'
AGENT_OBJ = '/org/freedesktop/NetworkManager/SecretAgent'
AGENT_IFACE = 'org.freedesktop.NetworkManager.SecretAgent'

ACTIVATING = 1
ACTIVATED = 2
DEACTIVATED = 4
REASON_NONE = 1
REASON_NO_SECRETS = 9

agents = []     # bus names of the registered agents, oldest first
received = []   # what agents answered: "setting key=value" or "error NAME"


def load(mock, parameters):
    base.load(mock, parameters)
    mock.AddObject(AGENT_MANAGER_OBJ, AGENT_MANAGER_IFACE, {}, [])
    manager = dbusmock.get_object(base.MANAGER_OBJ)
    manager.AddMethod(base.MANAGER_IFACE, 'ActivateConnection', 'ooo', 'o',
                      'ret = self.activate_with_secrets(self, args[0], args[1], args[2])')
    manager.activate_with_secrets = activate_with_secrets


@dbus.service.method(AGENT_MANAGER_IFACE, in_signature='s', out_signature='', sender_keyword='sender')
def Register(_self, _identifier, sender=None):
    agents.append(sender)


@dbus.service.method(AGENT_MANAGER_IFACE, in_signature='su', out_signature='', sender_keyword='sender')
def RegisterWithCapabilities(_self, _identifier, _capabilities, sender=None):
    agents.append(sender)


@dbus.service.method(AGENT_MANAGER_IFACE, in_signature='', out_signature='', sender_keyword='sender')
def Unregister(_self, sender=None):
    if sender in agents:
        agents.remove(sender)


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def ReceivedSecrets(_self):
    return received


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='as')
def RegisteredAgents(_self):
    return agents


@dbus.service.method(MOCK_IFACE, in_signature='ssa{ss}', out_signature='s')
def AddDialable(self, name, conn_type, properties):
    '''Adds a connection `name` of `conn_type`; `properties` go into the setting of that type.'''
    settings = {'connection': {'id': name, 'type': conn_type}}
    if conn_type in ('vpn', 'pppoe', 'gsm', 'cdma', 'wireguard'):
        settings[conn_type] = dict(properties)
    return self.SettingsAddConnection(settings)


@dbus.service.method(MOCK_IFACE, in_signature='o', out_signature='')
def AskAgent(self, conn):
    '''Asks the last registered agent for the secrets of `conn` without activating it.'''
    settings = dbusmock.get_object(conn).settings
    setting_name = str(settings['connection']['type'])
    self.connection.call_async(agents[-1], AGENT_OBJ, AGENT_IFACE, 'GetSecrets', 'a{sa{sv}}osasu',
                               (settings, dbus.ObjectPath(conn), setting_name, [], dbus.UInt32(1)),
                               lambda secrets: received.append(f'{conn} answered'),
                               lambda error: received.append(f'{conn} error {error.get_dbus_name()}'))


def set_state(active_path, state, reason):
    active = dbusmock.get_object(active_path)
    active.Set(base.ACTIVE_CONNECTION_IFACE, 'State', dbus.UInt32(state))
    active.EmitSignal(base.ACTIVE_CONNECTION_IFACE, 'StateChanged', 'uu',
                      [dbus.UInt32(state), dbus.UInt32(reason)])


def activate_with_secrets(self, conn, _device, _specific):
    settings = dbusmock.get_object(conn).settings
    setting_name = str(settings['connection']['type'])
    count = len(self.Get(base.MANAGER_IFACE, 'ActiveConnections'))
    active_path = base.AddActiveConnection(self, [], conn, '/', 'dial' + str(count), dbus.UInt32(ACTIVATING))

    def answered(secrets):
        for setting, values in secrets.items():
            for key, value in values.items():
                if isinstance(value, dict):
                    for inner, text in value.items():
                        received.append(f'{setting} {key}.{inner}={text}')
                else:
                    received.append(f'{setting} {key}={value}')
        set_state(active_path, ACTIVATED, REASON_NONE)

    def refused(error):
        received.append('error ' + error.get_dbus_name())
        set_state(active_path, DEACTIVATED, REASON_NO_SECRETS)

    def ask():
        if not agents:
            refused(dbus.exceptions.DBusException('no agents', name='org.freedesktop.NetworkManager.NoAgents'))
            return False
        self.connection.call_async(agents[-1], AGENT_OBJ, AGENT_IFACE, 'GetSecrets', 'a{sa{sv}}osasu',
                                   (settings, dbus.ObjectPath(conn), setting_name, [], dbus.UInt32(1)),
                                   answered, refused)
        return False

    # As NetworkManager does: the answer first, the secrets while the connection comes up.
    from gi.repository import GLib  # pylint: disable=import-outside-toplevel
    GLib.idle_add(ask)
    return active_path
