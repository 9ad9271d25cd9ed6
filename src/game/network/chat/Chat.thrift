/**
 * The chat server's messages. Each travels as the body of one frame, in the binary protocol and without an
 * envelope. CS goes from client to server, SC back.
 */
namespace * corvid.msg.thrift

/** The frame's id for each struct. */
enum ChatMsgID {
    CS_LOGIN = 51
    CS_PING = 52
    CS_SEND_CONTENT = 53
    SC_LOGIN = 59
    SC_PING = 60
    SC_SEND_CONTENT = 61
}

enum ChatChannelType {
    WORLD = 1
    LANGUAGE = 2
    GUILD = 3
    PRIVATE = 4
    DOUBLE_ROOM_DUEL = 5
    CHAMPIONSHIPS = 6
    MULTIPLE = 7
}

enum ChatMsgType {
    TEXT = 1
    CUSTOM_EMOJI = 2
    PICTURE = 3
    VOICE = 4
    GUILD_CARD = 5
    QUICK_MESSAGE = 6
    FISHING = 7
    SYSTEM = 8
    QUICK_REPLY = 9
    LIKE = 10
    GUILD_SHARE = 11
    GONG_JIAN = 12
}

/** The outcome of a request. A code above 0 is a refusal. */
struct SystemNotify {
    1: optional i32 code
    2: optional list<string> argv
    3: optional string msg
}

/** Its text form is written by hand, in ChatMessages.cpp, to leave the token out. */
struct CSChatLoginMsg {
    1: required string securityCodeStr
    2: optional i32 lang
} (cpp.customostream = "true")

struct CSChatPingMsg {
    10: optional double clientTime
}

struct CSChatSendContentMsg {
    1: optional i16 source
    10: optional ChatChannelType chTyp
    20: optional i64 channelId
    30: optional ChatMsgType msgTyp
    40: optional string content
    50: optional string charIdB
    51: optional i64 charSimpleB
    71: optional list<string> otherArgs
}

struct SCChatLoginMsg {
    10: required SystemNotify notify
}

struct SCChatPingMsg {
    10: required i64 serverTime
    20: optional double clientTime
}

struct SCChatSendContentMsg {
    1: optional i16 source
    10: required SystemNotify notify
    20: optional i64 gagTm
    21: optional i32 remainTimes
}
