"""A scripted test server for the Zado client: web service, content server and game socket."""
