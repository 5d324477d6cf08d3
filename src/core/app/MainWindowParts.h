#pragma once

class Boards;
class ErrorReport;
class Localisation;
class MainControls;
class OutputQueue;
struct SharedState;
class SignModel;
class SignOutput;
class SignStatus;
class Signs;
class StyleChoice;
class UdpListener;
class UpdateFlow;
struct StartOptions;

// Everything the main window reads or drives, listed once: TDM::mainWindowParts fills it from the parts it
// owns. The window keeps the references, so the parts outlive it.
struct MainWindowParts
{
    MainControls &controls;
    const SharedState &state;
    const StartOptions &options; // the live view box's port
    ErrorReport &errors;
    const Localisation &localisation;
    const SignModel &signModel;
    const SignStatus &signStatus;
    const Signs &signs; // the status line shows each when there are several
    SignOutput &signOutput; // the busy feedback follows its progress
    const StyleChoice &styleChoice;
    Boards &boards;
    const OutputQueue &outputQueue;
    const UdpListener &listener; // the status line's count of refused datagrams
    const UpdateFlow &updates; // the status line's last update
};
