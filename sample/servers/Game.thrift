/**
 * The sample's game server. Each CS message from the client is answered by the SC message that follows it here.
 * scripts/Network/Server.lua describes the same structs for the client.
 */

enum GameMsgID {
    CS_LOGIN = 1
    SC_LOGIN = 2
    CS_CAST = 3
    SC_BITE = 4
    CS_FINISH = 5
    SC_SCORE = 6
}

struct CSLogin {
    1: required string userId
    2: required string token
}

struct SCLogin {
    1: required i32 catches
    /** The server's clock: seconds since midnight, UTC. */
    2: optional i32 serverTime
}

struct CSCast {
    1: required i32 fisheryId
}

struct SCBite {
    1: required i32 fishId
    /** Decides the fish's moves. */
    2: required i32 seed
    3: required i32 grams
}

struct CSFinish {
    /** 1 or 0. */
    1: required i32 caught
}

struct SCScore {
    1: required i32 catches
}
