#pragma once

// The user's D-Bus session bus, which the secret store is reached through.

// Whether a session bus can be reached without starting one: its address is
// given, or the user's runtime folder holds the bus socket.
bool sessionBusPresent();

// Where no session bus is present, keeps every library of the process from
// starting one. Under X, D-Bus would otherwise launch a bus of its own on the
// first connection (Qt's accessibility bridge makes one when a window first
// shows), and that bus and its launcher outlive the program. Called before
// the application object is made; child processes inherit the setting.
void preventSessionBusAutolaunch();
