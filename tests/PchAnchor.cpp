// Gives the shared precompiled test header a target of its own.
