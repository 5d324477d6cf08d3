#pragma once

// The sample pages of the "Test Messages" panel, in its order.
enum class TestPage { Clear, Message, Dive, Synchro, Result, BlankTest, All, NextEvent, Logo };
