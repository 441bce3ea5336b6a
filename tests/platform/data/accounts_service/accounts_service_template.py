'''A small AccountsService for the tests: users found by name, and SetAutomaticLogin on a user
object asking polkit first and then writing the login manager's file under a root folder, as the
real service does. Like the real one it answers success and writes nothing when neither GDM's
nor LightDM's file exists.

Parameters: "root" (the folder standing for /) and "users" (login names, uids from 1000).
'''

import configparser
import os

import dbus

from dbusmock import mockobject

BUS_NAME = 'org.freedesktop.Accounts'
MAIN_OBJ = '/org/freedesktop/Accounts'
MAIN_IFACE = 'org.freedesktop.Accounts'
USER_IFACE = 'org.freedesktop.Accounts.User'
SYSTEM_BUS = True

ADMINISTRATION = 'org.freedesktop.accounts.user-administration'


def user_path(uid):
    return f'/org/freedesktop/Accounts/User{uid}'


def ask_polkit():
    bus = dbus.SystemBus()
    authority = dbus.Interface(
        bus.get_object('org.freedesktop.PolicyKit1', '/org/freedesktop/PolicyKit1/Authority'),
        'org.freedesktop.PolicyKit1.Authority')
    subject = ('unix-process', {'pid': dbus.UInt32(os.getpid(), variant_level=1),
                                'start-time': dbus.UInt64(0, variant_level=1)})
    authorized, _challenge, _details = authority.CheckAuthorization(
        subject, ADMINISTRATION, dbus.Dictionary({}, signature='ss'), dbus.UInt32(1), '')
    if not authorized:
        raise dbus.exceptions.DBusException('Not authorized',
                                            name='org.freedesktop.Accounts.Error.PermissionDenied')


def rewrite(path, section, values):
    config = configparser.ConfigParser(interpolation=None, strict=False)
    config.optionxform = str
    config.read(path)
    if not config.has_section(section):
        config.add_section(section)
    for key, value in values.items():
        config.set(section, key, value)
    with open(path, 'w', encoding='utf-8') as out:
        config.write(out, space_around_delimiters=False)


def set_automatic_login(root, name, user, enabled):
    ask_polkit()
    gdm = os.path.join(root, 'etc/gdm3/daemon.conf')
    lightdm = os.path.join(root, 'etc/lightdm/lightdm.conf')
    if os.path.exists(gdm):
        values = {'AutomaticLoginEnable': 'True' if enabled else 'False'}
        if enabled:
            values['AutomaticLogin'] = name
        rewrite(gdm, 'daemon', values)
    if os.path.exists(lightdm):
        rewrite(lightdm, 'Seat:*', {'autologin-user': name if enabled else ''})
    user.props[USER_IFACE]['AutomaticLogin'] = dbus.Boolean(enabled)


def find_user(users, name):
    if name not in users:
        raise dbus.exceptions.DBusException(f'Unknown user: {name}',
                                            name='org.freedesktop.Accounts.Error.Failed')
    return dbus.ObjectPath(users[name])


def load(mock, parameters):
    mock.users = {}
    root = parameters.get('root', '/')
    for uid, name in enumerate(parameters.get('users', []), start=1000):
        path = user_path(uid)
        mock.AddObject(path, USER_IFACE,
                       {'UserName': name, 'Uid': dbus.UInt64(uid), 'AutomaticLogin': False},
                       [('SetAutomaticLogin', 'b', '', 'self.set_automatic_login(args[0])')])
        user = mockobject.objects[path]
        user.set_automatic_login = (
            lambda enabled, name=name, user=user: set_automatic_login(root, name, user, enabled))
        mock.users[name] = path
    mock.find_user = lambda name: find_user(mock.users, name)
    # Added, not declared, so the test can read the calls back.
    mock.AddMethod(MAIN_IFACE, 'FindUserByName', 's', 'o', 'ret = self.find_user(args[0])')
