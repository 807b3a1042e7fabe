// Starts the sign-out at the authority.
"use strict";

startPageTimeout();
signout();
